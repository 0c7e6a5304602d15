/*
 * Makes the cue table available to authored content by binding field names to members, and picks
 * the music loop for a scenery.
 */
#include "game/audio/SoundCues.h"

#include "game/audio/AudioTypes.h"
#include "platform/content/TypeRegistry.h"

void RegisterSoundCuesTypes() {
    engine::RegisterRecord<SoundCues>("SoundCues")
        .Field("signOn", &SoundCues::signOn)
        .Field("signOff", &SoundCues::signOff)
        .Field("summon", &SoundCues::summon)
        .Field("attack", &SoundCues::attack)
        .Field("hit", &SoundCues::hit)
        .Field("blockedHit", &SoundCues::blockedHit)
        .Field("specialReady", &SoundCues::specialReady)
        .Field("special", &SoundCues::special)
        .Field("death", &SoundCues::death)
        .Field("win", &SoundCues::win)
        .Field("loss", &SoundCues::loss)
        .Field("coins", &SoundCues::coins)
        .Field("click", &SoundCues::click)
        .Field("menuMusic", &SoundCues::menuMusic)
        .Field("sceneryMusic", &SoundCues::sceneryMusic)
        .Field("silentButtons", &SoundCues::silentButtons);
}

const std::string& SoundCues::MusicFor(const std::string& scenery) const {
    // Uses find because operator[] would insert and can't be called in a const method. An unlisted
    // scenery gets the menu loop, but a listed one with an empty path gets that empty path.
    auto it = sceneryMusic.find(scenery);
    return it != sceneryMusic.end() ? it->second : menuMusic;
}
