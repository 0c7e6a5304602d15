#pragma once
// Registers the authored types of the first-run tutorial (its states and
// filters, the tutorial UI, the combat buttons' gating, the installer) for
// content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterTutorialTypes();

// Each file's own part, called by RegisterTutorialTypes().
void RegisterFTUEFilterTypes();  // FTUEFilter.cpp
void RegisterZanTutorialUITypes();  // ZanTutorialUI.cpp
void RegisterFtueCombatButtonsTypes();  // FtueCombatButtons.cpp
void RegisterTutorialInstallerTypes();  // TutorialInstaller.cpp
