#pragma once
// Registers the authored types of summoning (the summon UI, its buttons
// and hands, the summon preview) for content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterSummoningTypes();

// Each file's own part, called by RegisterSummoningTypes().
void RegisterZanSummonUITypes();  // ZanSummonUI.cpp
void RegisterZanSummonButtonTypes();  // ZanSummonButton.cpp
void RegisterZanSummonHandsTypes();  // ZanSummonHands.cpp
void RegisterSummonPreviewTypes();  // SummonPreview.cpp
