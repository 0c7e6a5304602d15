/*
 * Maps a normalized input linearly onto an authored range and exposes the three fields to content.
 */
#include "framework/utils/Interval.h"

#include "framework/utils/UtilsTypes.h"
#include "platform/content/TypeRegistry.h"

float Interval::Sample(float value) const {
    float t = value < 0 ? 0 : (value > 1 ? 1 : value);
    // From 10 to 20, 0.25 gives 12.5 and 3 gives 20.
    return min + (max - min) * t;
}

void Interval::Bake(float value) { baked = Sample(value); }

void RegisterIntervalTypes() {
    engine::RegisterRecord<Interval>("Interval")
        .Field("min", &Interval::min)
        .Field("max", &Interval::max)
        .Field("baked", &Interval::baked);
}
