#pragma once
// Registers the authored types of haptics (the Haptics service component,
// the toggle button, the UI populator) for content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterHapticsTypes();

// Each file's own part, called by RegisterHapticsTypes().
void RegisterHapticsComponentTypes();  // Haptics.cpp
void RegisterHapticToggleButtonTypes();  // HapticToggleButton.cpp
void RegisterUIHapticPopulatorTypes();  // UIHapticPopulator.cpp
// The authored hook action "haptic" (cue "Light", "Medium", "Heavy",
// "Success", "Warning", "Error", "Click", "Summon", "PlayerSpecial" or
// "EnemyDied"), played by Haptics::Service(); nothing while there is none.
void RegisterHapticHookAction();  // HapticHookAction.cpp
