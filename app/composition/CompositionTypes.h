#pragma once
// Registers the authored types of the game scene's composition (its
// context, installers, fight haptic cues and on-screen joystick) for
// content. RegisterGameTypes() (GameTypes.h) registers every module.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterCompositionTypes();

// Each file's own part, called by RegisterCompositionTypes().
void RegisterGameSceneContextTypes();  // GameSceneContext.cpp
void RegisterCoreServicesInstallerTypes();  // CoreServicesInstaller.cpp
void RegisterGameInstallerTypes();  // GameInstaller.cpp
void RegisterJoystickInstallerTypes();  // JoystickInstaller.cpp
void RegisterOnScreenJoystickTypes();  // OnScreenJoystick.cpp
void RegisterFightHapticCuesTypes();  // FightHapticCues.cpp
