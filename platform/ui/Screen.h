#pragma once
// Screen: the size of the drawing surface in pixels and its safe area (the
// part not covered by notches or system bars).
//
// The run loop keeps the size in step with the window (or the null
// renderer's output in headless runs); devices or tests may set a safe area.
// The safe area is in pixels with the origin at the bottom-left and y up, the
// same orientation as canvas space (see RectTransform.h).
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    static int Width();
    static int Height();
    static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // Sizes below 1 pixel are raised to 1.
    static void SetSize(int width, int height);

    // The whole screen unless a safe area was set; always clipped to the screen.
    static RectF SafeArea();
    static void SetSafeArea(RectF area);
    static void ClearSafeArea();

    // Back to 540x960 with no safe area (tests).
    static void Reset();
};

}  // namespace engine
