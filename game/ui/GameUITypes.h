#pragma once
// Registers the authored types of the screens and the HUD (intro, win, fail,
// Bootcamp, stat displays, pause menu, controls screen, the fight HUD, the
// ad simulator's screen ...) for content. The widgets they use register in
// their own module (WidgetTypes.h).
// Registering again replaces the same entries, so a second call is harmless.

void RegisterGameUITypes();

// ControlsScreen.cpp's own part, called by RegisterGameUITypes().
void RegisterControlsScreenTypes();
