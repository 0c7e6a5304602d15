#pragma once
// FrameClock: how long a windowed frame counts for the game, in whole ticks
// of 1/60 s, the length of every headless frame. A windowed frame's real
// length varies by microseconds; counting it in ticks makes the game step by
// the same few exact lengths that a recording can keep and a headless replay
// can step by again. The part of a frame's real length that a tick does not
// cover is carried to the next frame, so the game clock keeps up with real
// time (within a tick) whatever the frame rate.
namespace engine {

class FrameClock {
public:
    static constexpr double TickSeconds = 1.0 / 60.0;
    // A frame longer than this (the window was dragged, the machine slept)
    // counts as this long, and the rest is dropped: the game clock never jumps.
    static constexpr int MaxTicks = 15;

    // The ticks of a frame that took `realSeconds`: 1 to MaxTicks.
    int Next(double realSeconds);

private:
    double _carried = 0;  // real time not yet counted (negative: counted ahead)
};

}  // namespace engine
