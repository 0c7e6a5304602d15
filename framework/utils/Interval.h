#pragma once
// An authored range of values (record "Interval": min, max, baked).

struct Interval {
    float min = 0;
    float max = 0;
    float baked = 0;

    // min + (max - min) * value, with value clamped to 0..1.
    float Sample(float value) const;
    // Stores Sample(value) in `baked`.
    void Bake(float value);
};
