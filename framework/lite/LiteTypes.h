#pragma once
// Registers the authored types of the framework's lite layer (the loader
// scene components, the build number label, the one-instance guard, the
// icon record) for content.
// Registering again replaces the same entries, so a second call is harmless.

namespace Halvorn::Lite {

void RegisterLiteTypes();

// Each file's own part, called by RegisterLiteTypes().
void RegisterBuildNumberLabelTypes();  // BuildNumberLabel.cpp
void RegisterLoadGameSceneTypes();  // LoadGameScene.cpp
void RegisterLoadSceneTypes();  // LoadScene.cpp
void RegisterOnlyOneInstanceOfThisObjectTypes();  // OnlyOneInstanceOfThisObject.cpp
void RegisterTempIconContainerTypes();  // TempIconContainer.cpp

}  // namespace Halvorn::Lite
