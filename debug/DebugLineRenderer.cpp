/*
 * Builds the line as a four-cornered polygon on a new scene object, then schedules that object's
 * destruction.
 */
#include "debug/DebugLineRenderer.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/PolygonShape.h"

engine::SceneObject& DebugLineRenderer::DoLine(engine::Vec3 start, engine::Vec3 end, engine::Color color,
                                               float duration) {
    engine::SceneObject& object = engine::SceneObject::Create("DEBUGLINE");
    // The object sits on the start point, so the outline below is relative to it: from (1, 1) to
    // (4, 5), dx is 3, dy is 4, the length is 5 and the normal is (-0.02, 0.015).
    object.GetTransform().SetPosition({start.x, start.y, (start.z + end.z) / 2});
    auto& shape = object.AddComponent<engine::PolygonShape>();
    const float dx = end.x - start.x, dy = end.y - start.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The outline's normal, half the width long; a zero-length line is a dot.
    const float nx = length > 0 ? -dy / length * Width / 2 : Width / 2;
    const float ny = length > 0 ? dx / length * Width / 2 : 0;
    shape.SetPoints({{nx, ny}, {dx + nx, dy + ny}, {dx - nx, dy - ny}, {-nx, -ny}});
    shape.SetColor(color);
    engine::Destroy(&object, duration);
    return object;
}
