#pragma once
// DebugLineRenderer: draws a temporary line in the world for debugging. The
// line lies in the XY plane at the mean depth of its two points (world
// shapes are flat cards), is `Width` units thick and goes away after
// `duration` seconds of game time.
#include "platform/core/Math.h"

namespace engine {
class SceneObject;
}

class DebugLineRenderer {
public:
    static constexpr float Width = 0.05f;
    // The line's object, named "DEBUGLINE".
    static engine::SceneObject& DoLine(engine::Vec3 start, engine::Vec3 end, engine::Color color, float duration);
};
