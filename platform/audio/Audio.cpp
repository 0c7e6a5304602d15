#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/audio/WaveFile.h"
#include "platform/core/Log.h"
#include "platform/io/Storage.h"

namespace engine {

namespace {

struct State {
    bool open = false;
    bool subsystem = false;
    std::map<std::string, Mix_Chunk*> chunks;
    Mix_Music* music = nullptr;
    std::string musicPath;
    std::set<std::string> reported;  // files already warned about on this device
    std::set<std::string> checked;   // files whose chunks were looked at (once per process)
    AudioVolumes volumes;
    bool muted = false;
    Signal<AudioChannel, const std::string&> played;
};

State& S() {
    static State s;
    return s;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Adding 0.5 rounds instead of truncating: with the mixer's maximum of 128, a share of 0.7 gives
// 89.6 + 0.5 = 90.1, so level 90.
int MixLevel(float share) { return static_cast<int>(share * MIX_MAX_VOLUME + 0.5f); }

void ApplyVolumes() {
    State& s = S();
    if (!s.open) return;
    float master = s.muted ? 0.0f : s.volumes.master;
    Mix_Volume(-1, MixLevel(master * s.volumes.effects));
    Mix_VolumeMusic(MixLevel(master * s.volumes.music));
}

std::string FullPath(const std::string& path) { return Storage::ContentRoot() + "/" + path; }

void ReportOnce(const std::string& path, const std::string& problem) {
    if (S().reported.insert(path).second) Log::Warning("Cannot play sound " + path + ": " + problem);
}

// The first time a file is asked for, heard or not: a damaged one is said
// once, naming it (the mixer plays what it can of it, or nothing).
void CheckOnce(const std::string& path) {
    State& s = S();
    if (!s.checked.insert(path).second) return;
    const std::string full = FullPath(path);
    if (!Storage::FileExists(full)) return;  // a missing file is the mixer's to report
    if (const std::string problem = WaveFileProblem(full); !problem.empty())
        Log::Warning("Sound " + path + " is damaged: " + problem);
}

}  // namespace

bool Audio::Open() {
    State& s = S();
    if (s.open) return true;
    if (!s.subsystem) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info(std::string("No audio device, the game plays silently (") + SDL_GetError() + ")");
            return false;
        }
        s.subsystem = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // The subsystem stays up until Close: letting it go waits for SDL's
        // device-watching thread, up to a tenth of a second, which would
        // otherwise come before the first frame.
        Log::Info(std::string("No audio device, the game plays silently (") + Mix_GetError() + ")");
        return false;
    }
    Mix_AllocateChannels(16);
    s.open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("Audio on the ") + (driver ? driver : "unknown") + " driver");
    ApplyVolumes();
    // Music chosen while silent starts now.
    if (!s.musicPath.empty()) {
        std::string path = s.musicPath;
        s.musicPath.clear();
        PlayMusic(path);
    }
    return true;
}

void Audio::Close() {
    State& s = S();
    if (!s.open) {
        if (s.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.subsystem = false;
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (s.music) Mix_FreeMusic(s.music);
    s.music = nullptr;
    for (auto& [path, chunk] : s.chunks)
        if (chunk) Mix_FreeChunk(chunk);
    s.chunks.clear();
    // Files are loaded afresh on the next device, and a missing one is told
    // about again there.
    s.reported.clear();
    Mix_CloseAudio();
    s.open = false;
    if (s.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.subsystem = false;
}

bool Audio::Audible() { return S().open && !S().muted; }

void Audio::PlayEffect(const std::string& path) {
    State& s = S();
    s.played(AudioChannel::Effect, path);
    if (path.empty()) return;
    CheckOnce(path);
    if (!s.open) return;
    auto it = s.chunks.find(path);
    if (it == s.chunks.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(FullPath(path).c_str());
        if (!chunk) ReportOnce(path, Mix_GetError());
        it = s.chunks.emplace(path, chunk).first;
    }
    // Every channel busy: the new effect is dropped rather than cutting one off.
    if (it->second) Mix_PlayChannel(-1, it->second, 0);
}

void Audio::PlayMusic(const std::string& path) {
    State& s = S();
    if (path == s.musicPath) return;
    if (path.empty()) {
        StopMusic();
        return;
    }
    CheckOnce(path);
    if (s.open) {
        Mix_Music* next = Mix_LoadMUS(FullPath(path).c_str());
        if (!next) {
            ReportOnce(path, Mix_GetError());
        } else {
            Mix_HaltMusic();
            if (s.music) Mix_FreeMusic(s.music);
            s.music = next;
            Mix_PlayMusic(s.music, -1);
            ApplyVolumes();
        }
    }
    s.musicPath = path;
    s.played(AudioChannel::Music, path);
}

void Audio::StopMusic() {
    State& s = S();
    if (s.musicPath.empty()) return;
    if (s.open) {
        Mix_HaltMusic();
        if (s.music) Mix_FreeMusic(s.music);
        s.music = nullptr;
    }
    // Cleared before the event, so listeners receive the empty path that means the music stopped.
    s.musicPath.clear();
    s.played(AudioChannel::Music, s.musicPath);
}

const std::string& Audio::CurrentMusic() { return S().musicPath; }

void Audio::SetVolumes(const AudioVolumes& volumes) {
    // Clamping on the way in keeps every product in ApplyVolumes within 0..1, and so each level
    // within the mixer's range.
    S().volumes = {Clamp01(volumes.master), Clamp01(volumes.music), Clamp01(volumes.effects)};
    ApplyVolumes();
}

AudioVolumes Audio::Volumes() { return S().volumes; }

void Audio::SetMuted(bool muted) {
    S().muted = muted;
    ApplyVolumes();
}

bool Audio::Muted() { return S().muted; }

Event<AudioChannel, const std::string&>& Audio::Played() { return S().played; }

AudioSession::AudioSession(bool silent) {
    if (!silent) Audio::Open();
}

AudioSession::~AudioSession() { Audio::Close(); }

}  // namespace engine
