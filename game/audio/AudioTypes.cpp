/*
 * Registers the cue table's record type, then the GameSounds component.
 */
#include "game/audio/AudioTypes.h"

void RegisterAudioTypes() {
    RegisterSoundCuesTypes();
    RegisterGameSoundsTypes();
}
