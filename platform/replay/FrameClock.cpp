#include "platform/replay/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

int FrameClock::Next(double realSeconds) {
    if (!(realSeconds >= 0)) realSeconds = 0;
    const double owed = realSeconds + _carried;
    // Every frame moves the game on, even one that came early (scene loads
    // run frames back to back); the carry takes it back later.
    const int ticks = static_cast<int>(std::clamp(std::floor(owed / TickSeconds + 0.5), 1.0, double(MaxTicks)));
    _carried = std::clamp(owed - ticks * TickSeconds, -TickSeconds, TickSeconds);
    return ticks;
}

}  // namespace engine
