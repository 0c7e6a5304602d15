#pragma once
// Synth: a tiny additive/subtractive synthesiser for the game's sounds.
// Everything is deterministic (its own noise generator, no clocks), so the
// same build always writes the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int EffectRate = 22050;
constexpr int MusicRate = 16000;

struct Buffer {
    int rate = EffectRate;
    std::vector<float> samples;

    explicit Buffer(int sampleRate, double seconds);
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

enum class Wave { Sine, Triangle, Square, Saw };

// Attack-decay envelope: linear rise over `attack`, exponential fall with
// time constant `decay`, cut to zero (with a short fade) at `length`.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    double length = 0.5;
    double At(double t) const;
};

// A tone gliding from `fromHz` to `toHz` over its length (exponentially).
struct Tone {
    Wave wave = Wave::Sine;
    double fromHz = 440;
    double toHz = 440;
    double gain = 0.5;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // share of the frequency
    Envelope env;
};

// Adds `tone` starting at `start` seconds (wrapping round the end when `loop`).
void AddTone(Buffer& buffer, double start, const Tone& tone, bool loop = false);
// Adds low-passed noise: `cutoffFrom`..`cutoffTo` Hz over its length.
void AddNoise(Buffer& buffer, double start, double gain, double cutoffFrom, double cutoffTo, const Envelope& env,
              std::uint32_t seed, bool loop = false);

// Scales so the loudest sample reaches `peak`.
void Normalise(Buffer& buffer, double peak);
// 16-bit mono PCM WAV; false when the file cannot be written.
bool WriteWav(const Buffer& buffer, const std::string& path);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(int midi);

}  // namespace synth
