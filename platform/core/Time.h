#pragma once
// The engine's clocks, read by game code instead of the operating system's.
//
//  - game time: advances by the frame's real delta times the time scale; it
//    stands still while the scale is 0. Timers, tasks and cool-downs use it.
//  - real time: unscaled time since start; for UI animation and cool-downs
//    that must run while the game is paused.
// Values are those of the frame in progress. In headless runs every frame
// lasts exactly 1/60 s of real time, so runs are repeatable.
namespace engine {

struct Time {
    static double GameTime();
    static double DeltaTime();          // game seconds of this frame
    static double RealTime();
    static double RealDeltaTime();
    static double TimeScale();
    static void SetTimeScale(double scale);  // clamped to >= 0
    static double FixedDeltaTime();
    static void SetFixedDeltaTime(double seconds);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);  // <= 0: as fast as vsync allows
    static long FrameCount();           // frames begun since start (1 during the first)
};

enum class ClockKind { Game, Real };

}  // namespace engine
