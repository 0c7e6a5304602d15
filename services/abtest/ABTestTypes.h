#pragma once
// Registers the authored types of the A/B parameters (the manager, the
// skin and font configurations, skins and skin images) for content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterABTestTypes();

// Each file's own part, called by RegisterABTestTypes().
void RegisterABManagerTypes();  // ABManager.cpp
void RegisterFontABConfigTypes();  // FontABConfig.cpp
void RegisterUISkinTypes();  // UISkin.cpp
void RegisterUISkinABConfigTypes();  // UISkinABConfig.cpp
void RegisterUISkinImageTypes();  // UISkinImage.cpp
void RegisterUISkinManagerTypes();  // UISkinManager.cpp
