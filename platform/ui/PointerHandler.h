#pragma once
// Components that react to the pointer implement this. The UI finds the
// topmost element under the pointer and gives the event to the first
// handler on that element or its ancestors.
//
// Order for one press: Down (on press), Up (on release, to the handler that
// got Down), then Click when the release is over the same handler.
#include "platform/core/Math.h"

namespace engine {

class Canvas;

struct PointerEvent {
    Vec2 position;           // screen pixels, top-left origin
    Canvas* canvas = nullptr;  // root canvas of the element that was hit
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

}  // namespace engine
