/*
 * Makes the cue table authorable by field name and chooses a scenery's loop at play time. The
 * sound and music fields share one path rule; silentButtons has none, as it holds object names.
 */
#include "game/audio/SoundCues.h"

#include "game/audio/AudioTypes.h"
#include "platform/content/TypeRegistry.h"

void RegisterSoundCuesTypes() {
    // A cue names a file inside the content folder, never one outside it.
    const engine::TextRule path = engine::ContentFilePath(true);
    engine::RegisterRecord<SoundCues>("SoundCues")
        .Field("signOn", &SoundCues::signOn, path)
        .Field("signOff", &SoundCues::signOff, path)
        .Field("summon", &SoundCues::summon, path)
        .Field("attack", &SoundCues::attack, path)
        .Field("hit", &SoundCues::hit, path)
        .Field("blockedHit", &SoundCues::blockedHit, path)
        .Field("specialReady", &SoundCues::specialReady, path)
        .Field("special", &SoundCues::special, path)
        .Field("death", &SoundCues::death, path)
        .Field("win", &SoundCues::win, path)
        .Field("loss", &SoundCues::loss, path)
        .Field("coins", &SoundCues::coins, path)
        .Field("click", &SoundCues::click, path)
        .Field("menuMusic", &SoundCues::menuMusic, path)
        .Field("sceneryMusic", &SoundCues::sceneryMusic, path)
        .Field("silentButtons", &SoundCues::silentButtons);
}

// The name must match exactly. A scenery listed with an empty path gets that empty path, while one
// not listed gets menuMusic. The result refers into this table, so it must not outlive it.
const std::string& SoundCues::MusicFor(const std::string& scenery) const {
    auto it = sceneryMusic.find(scenery);
    return it != sceneryMusic.end() ? it->second : menuMusic;
}
