#pragma once
// Audio: the game's sound effects and its one music stream.
//
// Sounds are files under the content folder (a path relative to it, with
// its extension, e.g. "sounds/Hit.wav"), loaded on first play and kept.
//
// Until Open succeeds, and after Close, audio is silent: every call does its
// bookkeeping (Played is raised, CurrentMusic follows) but nothing is heard.
// Headless runs stay silent on purpose; a machine with no audio device is
// told once, as information, and plays silently too.
//
// Volumes are 0..1 (clamped): effects play at master x effects, music at
// master x music; muting silences both without forgetting them.
// Main thread only.
#include <string>

#include "platform/core/Event.h"

namespace engine {

enum class AudioChannel { Effect, Music };

struct AudioVolumes {
    float master = 1.0f;
    float music = 0.7f;
    float effects = 1.0f;
};

class Audio {
public:
    // Opens the default output device; false (and silent) when there is none.
    static bool Open();
    static void Close();
    static bool Audible();

    // A missing or unreadable file is logged once per opened device as a
    // warning and stays silent. A damaged WAV file (cut short, a broken
    // header) is warned about once, naming it, the first time it is asked
    // for, heard or not (see WaveFile.h).
    static void PlayEffect(const std::string& path);
    // Loops `path`; asking for the music already playing keeps it going.
    static void PlayMusic(const std::string& path);
    static void StopMusic();
    static const std::string& CurrentMusic();

    static void SetVolumes(const AudioVolumes& volumes);
    static AudioVolumes Volumes();
    static void SetMuted(bool muted);
    static bool Muted();

    // (channel, path) for every effect started and every music change (an
    // empty path when the music stops), heard or not; for tools and tests.
    static Event<AudioChannel, const std::string&>& Played();
};

// Opens audio for its lifetime unless `silent`.
class AudioSession {
public:
    explicit AudioSession(bool silent);
    ~AudioSession();
    AudioSession(const AudioSession&) = delete;
    AudioSession& operator=(const AudioSession&) = delete;
};

}  // namespace engine
