/*
 * Synthesises mono sound into float buffers and writes them as 16-bit WAV files. AddTone and
 * AddNoise add to what a buffer already holds, so layers can be stacked in turn and their sum may
 * pass 1. Normalise therefore belongs after the last layer and before WriteWav, which would clip
 * the excess.
 */
#include "tools/soundmaker/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {

namespace {

constexpr double Pi = 3.14159265358979323846;

// `phase` counts cycles, not radians, and just its fraction matters. The triangle goes from -1 at
// 0 to 1 at 0.5 and back.
double Oscillate(Wave wave, double phase) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * Pi * p);
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
        case Wave::Saw: return 2 * p - 1;
    }
    return 0;
}

// Where a sample at `i` lands: wrapped for loops, else -1 past the end.
long Target(const Buffer& b, long i, bool loop) {
    long n = static_cast<long>(b.samples.size());
    // A loop needs a non-empty buffer. With 100 samples, 130 lands on 30.
    if (loop) return i % n;
    return i < n ? i : -1;
}

struct Noise {
    std::uint32_t state;
    double Next() {
        // Unsigned overflow wraps by definition, so a seed gives the same sequence on each
        // platform.
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, the better mixed ones, and maps them to -1 up to just under 1.
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
};

}  // namespace

Buffer::Buffer(int sampleRate, double seconds)
    : rate(sampleRate), samples(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f) {}

double Envelope::At(double t) const {
    if (t < 0 || t >= length) return 0;
    double a = attack > 0 && t < attack ? t / attack : 1.0;
    // Decay counts from the end of the attack: with attack 0.003 and decay 0.05 the level is 1/e,
    // about 0.37, at 0.053 s.
    double d = decay > 0 ? std::exp(-(t - std::min(t, attack)) / decay) : 1.0;
    constexpr double fade = 0.004;  // no click where the tone is cut
    double f = std::min(1.0, (length - t) / fade);
    return a * d * f;
}

void AddTone(Buffer& b, double start, const Tone& tone, bool loop) {
    long first = std::lround(start * b.rate);
    long count = std::lround(tone.env.length * b.rate);
    double phase = 0;
    double ratio = tone.toHz / tone.fromHz;
    for (long k = 0; k < count; ++k) {
        double t = static_cast<double>(k) / b.rate;
        // A geometric glide, equal musical intervals in equal times: 110 to 440 Hz passes 220
        // halfway. fromHz must not be 0.
        double hz = tone.fromHz * std::pow(ratio, t / tone.env.length);
        if (tone.vibratoDepth > 0) hz *= 1 + tone.vibratoDepth * std::sin(2 * Pi * tone.vibratoHz * t);
        // Summing the phase step by step keeps the wave continuous while the pitch changes.
        phase += hz / b.rate;
        long at = Target(b, first + k, loop);
        // Without a loop, later samples lie past the end too.
        if (at < 0) break;
        b.samples[static_cast<std::size_t>(at)] += static_cast<float>(tone.gain * tone.env.At(t) * Oscillate(tone.wave, phase));
    }
}

void AddNoise(Buffer& b, double start, double gain, double cutoffFrom, double cutoffTo, const Envelope& env,
              std::uint32_t seed, bool loop) {
    Noise noise{seed};
    long first = std::lround(start * b.rate);
    long count = std::lround(env.length * b.rate);
    double low = 0;
    for (long k = 0; k < count; ++k) {
        double t = static_cast<double>(k) / b.rate;
        double cutoff = cutoffFrom + (cutoffTo - cutoffFrom) * (t / env.length);
        // The share of each new value let through: a cutoff at a tenth of the rate gives about
        // 0.47, and lower cutoffs smooth more.
        double alpha = 1 - std::exp(-2 * Pi * cutoff / b.rate);  // one-pole low-pass
        low += alpha * (noise.Next() - low);
        long at = Target(b, first + k, loop);
        if (at < 0) break;
        b.samples[static_cast<std::size_t>(at)] += static_cast<float>(gain * env.At(t) * low);
    }
}

void Normalise(Buffer& b, double peak) {
    float loudest = 0;
    for (float s : b.samples) loudest = std::max(loudest, std::fabs(s));
    // Silence stays silent, avoiding a division by zero.
    if (loudest <= 0) return;
    // Also raises quiet sounds: a loudest sample of 1.4 with peak 0.7 scales by 0.5, one of 0.35
    // by 2.
    float scale = static_cast<float>(peak / loudest);
    for (float& s : b.samples) s *= scale;
}

namespace {
// WAV is little-endian; writing the low byte first gives that on any host.
void Put16(std::ofstream& out, std::uint16_t v) {
    char c[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(c, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

bool WriteWav(const Buffer& b, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    auto bytes = static_cast<std::uint32_t>(b.samples.size() * 2);
    out.write("RIFF", 4);
    // The file size less the first 8 bytes: the header is 44 bytes, so 1000 samples give 36 +
    // 2000.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(b.rate));
    Put32(out, static_cast<std::uint32_t>(b.rate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    for (float s : b.samples) {
        // Beyond this range the 16-bit conversion would not keep the value, turning a loud peak
        // into a wrong one.
        double c = std::clamp(static_cast<double>(s), -1.0, 1.0);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767))));
    }
    return static_cast<bool>(out);
}

// Twelve semitones double the frequency: 69 is 440 Hz, 81 is 880.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace synth
