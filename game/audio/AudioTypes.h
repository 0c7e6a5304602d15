#pragma once
// Registers the authored types of the game's sounds (the cue table and the
// GameSounds component) for content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterAudioTypes();

// Each file's own part, called by RegisterAudioTypes().
void RegisterSoundCuesTypes();  // SoundCues.cpp
void RegisterGameSoundsTypes();  // GameSounds.cpp
