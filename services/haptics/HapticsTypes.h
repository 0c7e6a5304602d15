#pragma once
// Registers the authored types of haptics (the Haptics service component,
// the toggle button, the UI populator) for content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterHapticsTypes();

// Each file's own part, called by RegisterHapticsTypes().
void RegisterHapticsComponentTypes();  // Haptics.cpp
void RegisterHapticToggleButtonTypes();  // HapticToggleButton.cpp
void RegisterUIHapticPopulatorTypes();  // UIHapticPopulator.cpp
