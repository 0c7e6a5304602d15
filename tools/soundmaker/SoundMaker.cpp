// zan_soundmaker OUTDIR: writes the game's sound effects and music loops.
// Each sound is a few lines of synthesis below; content/sounds ships the
// output, and a test checks the two stay the same.
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/soundmaker/Synth.h"

using namespace synth;

namespace {

// Builds a tone that glides from `from` to `to` Hz over `length` seconds; equal values hold the
// pitch. The gain is relative, as main normalises the finished sound. Times are in seconds.
Tone Blip(Wave wave, double from, double to, double gain, double attack, double decay, double length) {
    Tone t;
    t.wave = wave;
    t.fromHz = from;
    t.toHz = to;
    t.gain = gain;
    t.env = {attack, decay, length};
    return t;
}

// The second layer runs an octave above the first (1240 = 2 * 620, 1860 = 2 * 930) and fades
// sooner, so the start sounds brighter than the end.
Buffer SignOn() {
    Buffer b(EffectRate, 0.14);
    AddTone(b, 0, Blip(Wave::Triangle, 620, 930, 0.6, 0.003, 0.05, 0.13));
    AddTone(b, 0, Blip(Wave::Sine, 1240, 1860, 0.2, 0.003, 0.03, 0.10));
    return b;
}

// Falls where SignOn rises, with the same envelope, so the two are heard as a pair.
Buffer SignOff() {
    Buffer b(EffectRate, 0.14);
    AddTone(b, 0, Blip(Wave::Triangle, 700, 430, 0.6, 0.003, 0.05, 0.13));
    return b;
}

Buffer Summon() {
    Buffer b(EffectRate, 0.9);
    AddTone(b, 0, Blip(Wave::Saw, 110, 440, 0.25, 0.25, 0.35, 0.85));
    AddTone(b, 0, Blip(Wave::Sine, 220, 880, 0.35, 0.2, 0.4, 0.85));
    // Six notes climb in whole tones from 84 to 94, starting at 0.3 s to 0.65 s. The last would
    // end at 0.95 s, so AddTone cuts it at the buffer's 0.9 s, when it has nearly died away.
    for (int i = 0; i < 6; ++i)
        AddTone(b, 0.3 + 0.07 * i, Blip(Wave::Sine, NoteHz(84 + 2 * i), NoteHz(84 + 2 * i), 0.15, 0.002, 0.08, 0.3));
    // The last argument is the noise seed. Fixed seeds make each run produce the same samples,
    // which the comparison with the shipped files relies on.
    AddNoise(b, 0, 0.3, 300, 4000, {0.3, 0.3, 0.8}, 11);
    return b;
}

Buffer Attack() {
    Buffer b(EffectRate, 0.2);
    // Noise alone: the rising cutoff brightens it while the level peaks at 40 ms.
    AddNoise(b, 0, 0.9, 600, 3500, {0.04, 0.06, 0.19}, 21);
    return b;
}

// A low thump dropping from 160 to 55 Hz, under a short noise burst that darkens as its cutoff
// falls.
Buffer Hit() {
    Buffer b(EffectRate, 0.25);
    AddTone(b, 0, Blip(Wave::Sine, 160, 55, 0.9, 0.002, 0.08, 0.24));
    AddNoise(b, 0, 0.7, 2500, 500, {0.001, 0.04, 0.15}, 31);
    return b;
}

Buffer BlockedHit() {
    Buffer b(EffectRate, 0.35);
    // Inharmonic partials read as metal.
    const double partials[] = {523, 1187, 1843, 2617};
    // Each partial sags by 2 percent, 523 Hz to about 512.5.
    for (double hz : partials) AddTone(b, 0, Blip(Wave::Sine, hz, hz * 0.98, 0.25, 0.001, 0.09, 0.34));
    AddNoise(b, 0, 0.4, 4000, 1500, {0.001, 0.02, 0.06}, 41);
    return b;
}

Buffer SpecialReady() {
    Buffer b(EffectRate, 0.5);
    AddTone(b, 0, Blip(Wave::Sine, NoteHz(81), NoteHz(81), 0.45, 0.004, 0.15, 0.3));
    // Seven semitones above the first note, which is still sounding; the triangle below doubles it
    // an octave lower. Both end at 0.12 + 0.38 = 0.5 s, the buffer's length.
    AddTone(b, 0.12, Blip(Wave::Sine, NoteHz(88), NoteHz(88), 0.45, 0.004, 0.2, 0.38));
    AddTone(b, 0.12, Blip(Wave::Triangle, NoteHz(76), NoteHz(76), 0.2, 0.004, 0.2, 0.38));
    return b;
}

Buffer Special() {
    Buffer b(EffectRate, 0.9);
    AddTone(b, 0, Blip(Wave::Saw, 880, 90, 0.35, 0.01, 0.35, 0.85));
    AddTone(b, 0, Blip(Wave::Square, 440, 60, 0.15, 0.01, 0.3, 0.85));
    // Starts 50 ms late and lasts 0.85 s, which just fills the 0.9 s buffer.
    AddNoise(b, 0.05, 0.8, 5000, 300, {0.02, 0.3, 0.85}, 51);
    return b;
}

Buffer Death() {
    Buffer b(EffectRate, 1.0);
    // Two octaves down, passing 196 Hz halfway, since the glide is geometric. The vibrato sways
    // the pitch by 3 percent either way, seven times a second.
    Tone t = Blip(Wave::Triangle, 392, 98, 0.6, 0.01, 0.4, 0.95);
    t.vibratoHz = 7;
    t.vibratoDepth = 0.03;
    AddTone(b, 0, t);
    AddNoise(b, 0, 0.35, 800, 150, {0.01, 0.3, 0.9}, 61);
    return b;
}

// Plays the notes `step` seconds apart; all but the last ring for two steps and so overlap their
// successor. Win has four notes: starts at 0, 0.11, 0.22 and 0.33 s, the last lasting 0.6 s to
// 0.93 s in a buffer of 4 * 0.11 + 0.6 = 1.04 s.
Buffer Arpeggio(const std::vector<int>& notes, double step, double tail, Wave wave) {
    Buffer b(EffectRate, step * static_cast<double>(notes.size()) + tail);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        double hz = NoteHz(notes[i]);
        double length = i + 1 == notes.size() ? tail : step * 2;
        AddTone(b, step * static_cast<double>(i), Blip(wave, hz, hz, 0.45, 0.005, length / 2.5, length));
        // A quiet sine an octave up, with a faster decay, brightens each note's start.
        AddTone(b, step * static_cast<double>(i), Blip(Wave::Sine, hz * 2, hz * 2, 0.12, 0.005, length / 4, length));
    }
    return b;
}

Buffer Win() { return Arpeggio({72, 76, 79, 84}, 0.11, 0.6, Wave::Square); }
Buffer Loss() { return Arpeggio({67, 63, 60, 55}, 0.2, 0.7, Wave::Triangle); }

Buffer Coins() {
    Buffer b(EffectRate, 0.3);
    AddTone(b, 0, Blip(Wave::Sine, NoteHz(95), NoteHz(95), 0.4, 0.001, 0.05, 0.1));
    // Begins before the first note has ended at 0.1 s, five semitones higher.
    AddTone(b, 0.07, Blip(Wave::Sine, NoteHz(100), NoteHz(100), 0.45, 0.001, 0.08, 0.22));
    return b;
}

Buffer Click() {
    Buffer b(EffectRate, 0.05);
    AddTone(b, 0, Blip(Wave::Sine, 1800, 1200, 0.5, 0.001, 0.012, 0.045));
    AddNoise(b, 0, 0.2, 6000, 6000, {0.0005, 0.006, 0.02}, 71);
    return b;
}

// A loop of `bars` bars of four beats: a bass note and a chord arpeggio per
// bar, with a soft kick and hi-hat. Tones that run past the end wrap round
// to the start, so the loop has no seam.
struct Piece {
    double bpm;
    // Each bar needs at least two notes: Music takes a remainder by the chord's size less one.
    std::vector<std::vector<int>> chords;  // one per bar: bass note first, then the chord
    Wave lead;
    double hatGain;
    // Each hi-hat adds its beat index to this. Four bars use 16 seeds in a row, so pieces 100
    // apart share none.
    std::uint32_t seed;
};

// At 120 bpm a beat is 0.5 s and a bar 2 s, so four chords make an 8 s loop.
Buffer Music(const Piece& p) {
    const double beat = 60.0 / p.bpm;
    const double bar = 4 * beat;
    Buffer b(MusicRate, bar * static_cast<double>(p.chords.size()));
    for (std::size_t c = 0; c < p.chords.size(); ++c) {
        const auto& chord = p.chords[c];
        double start = bar * static_cast<double>(c);
        double bass = NoteHz(chord[0]);
        AddTone(b, start, Blip(Wave::Triangle, bass, bass, 0.5, 0.01, bar * 0.5, bar * 0.95), true);
        AddTone(b, start + 2 * beat, Blip(Wave::Triangle, bass, bass, 0.35, 0.01, beat, beat * 1.8), true);
        for (int step = 0; step < 8; ++step) {
            // Cycles through the chord in half beats, an octave up in the second half of the bar.
            // {48, 60, 64, 67} gives 60, 64, 67, 60, then 76, 79, 72, 76.
            int note = chord[1 + static_cast<std::size_t>(step) % (chord.size() - 1)] + (step >= 4 ? 12 : 0);
            double hz = NoteHz(note);
            // The eighth note starts at beat 3.5 and lasts 0.9 beat, so it runs 0.4 beat into the
            // next bar; in the last bar that part wraps to the loop's start.
            AddTone(b, start + step * beat / 2, Blip(p.lead, hz, hz, 0.16, 0.005, beat * 0.4, beat * 0.9), true);
        }
        for (int k = 0; k < 4; ++k) {
            double at = start + k * beat;
            // Kick on the first and third beats, hi-hat halfway through every beat.
            if (k % 2 == 0) AddTone(b, at, Blip(Wave::Sine, 120, 45, 0.5, 0.002, 0.08, 0.2), true);
            AddNoise(b, at + beat / 2, p.hatGain, 7000, 7000, {0.001, 0.02, 0.06}, p.seed + static_cast<std::uint32_t>(c * 4 + k), true);
        }
    }
    return b;
}

// Menus: calm, major. Ember Peaks: driving, minor. Frost Vale: slow, bell-like.
// Storm Meadow: quick, bright.
Buffer MenuMusic() { return Music({96, {{48, 60, 64, 67}, {45, 57, 60, 64}, {41, 57, 60, 65}, {43, 59, 62, 67}}, Wave::Sine, 0.05, 101}); }
Buffer EmberMusic() { return Music({132, {{45, 57, 60, 64}, {41, 53, 57, 60}, {43, 55, 59, 62}, {40, 52, 56, 59}}, Wave::Square, 0.12, 201}); }
Buffer FrostMusic() { return Music({84, {{50, 62, 65, 69}, {46, 58, 62, 65}, {43, 58, 62, 67}, {45, 57, 61, 64}}, Wave::Sine, 0.04, 301}); }
Buffer StormMusic() { return Music({120, {{43, 55, 59, 62}, {40, 55, 59, 64}, {48, 55, 60, 64}, {50, 57, 62, 66}}, Wave::Triangle, 0.1, 401}); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zan_soundmaker OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    // Each name becomes the file name, and its beginning also sets the loudness below.
    const std::vector<std::pair<std::string, std::function<Buffer()>>> sounds = {
        {"SignOn", SignOn},       {"SignOff", SignOff},   {"Summon", Summon},
        {"Attack", Attack},       {"Hit", Hit},           {"BlockedHit", BlockedHit},
        {"SpecialReady", SpecialReady}, {"Special", Special}, {"Death", Death},
        {"Win", Win},             {"Loss", Loss},         {"Coins", Coins},
        {"Click", Click},         {"MusicMenu", MenuMusic}, {"MusicEmberPeaks", EmberMusic},
        {"MusicFrostVale", FrostMusic}, {"MusicStormMeadow", StormMusic},
    };
    for (const auto& [name, make] : sounds) {
        Buffer b = make();
        // True for names that start with "Music": loops peak at 0.7, effects at 0.85.
        Normalise(b, name.rfind("Music", 0) == 0 ? 0.7 : 0.85);
        std::string path = dir + "/" + name + ".wav";
        // OUTDIR must already exist, as opening a file creates no folder. The first failure ends
        // the run and leaves the earlier files in place.
        if (!WriteWav(b, path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
