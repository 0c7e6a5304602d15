#pragma once

namespace VVUtils {

// A contribution to the game's time scale, handed out by TimeManager.
class TimeHandle {
public:
    virtual ~TimeHandle() = default;
    // Starts easing the contribution back to neutral over `ease` real seconds.
    virtual void EaseOut(float ease) = 0;
    // The contribution at this moment, easing from/to `baseValue`.
    virtual float EasedValue(float baseValue) = 0;
    // Overrides replace the combined value instead of multiplying it.
    virtual bool isOverride() const = 0;
};

}  // namespace VVUtils
