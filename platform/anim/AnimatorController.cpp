/*
 * Answers the questions playback and loading ask of a controller: what a track's value is at a
 * time, how long a pass lasts, and which entry a name refers to. Nothing here changes the
 * controller, so animators can share one. Sampling depends on keys in ascending time order, which
 * the loader enforces.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include "platform/core/Math.h"

namespace engine {

AnimatorController::Value AnimatorController::Track::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave a time strictly between the first and last key, so `next` has a
    // key before it and is not end(). With linear keys at 0 and 2 holding 10 and 20, time 0.5
    // gives u = 0.25 and 12.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    float u = span > 0 ? (time - a.time) / span : 1.0f;
    float e = Easing::Evaluate(a.ease, u);
    Value out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = Lerp(a.value[i], b.value[i], e);
    return out;
}

float AnimatorController::State::Length() const {
    float length = duration;
    // A positive duration wins even if keys run past it. Otherwise the latest key decides: tracks
    // ending at 0.4 and 0.7 give 0.7.
    if (length <= 0)
        for (const Track& t : tracks)
            if (!t.keys.empty()) length = std::max(length, t.keys.back().time);
    // Keeps the length above zero for a state without keys or duration, so it can be divided by.
    return std::max(length, 1e-4f);
}

int AnimatorController::StateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    int i = defaultState.empty() ? 0 : StateIndex(defaultState);
    // An unknown default name falls back to the first state.
    return i < 0 ? 0 : i;
}

// The pointer refers into `parameters` and is valid only until that vector changes.
const AnimatorController::Parameter* AnimatorController::FindParameter(const std::string& name) const {
    for (const Parameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

int AnimatorController::ValueSize(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale:
        case AnimatedProperty::Rotation: return 3;
        case AnimatedProperty::Color: return 4;
        case AnimatedProperty::Alpha: return 1;
    }
    return 0;
}

}  // namespace engine
