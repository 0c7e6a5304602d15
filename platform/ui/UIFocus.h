#pragma once
// UIFocus: the control a gamepad or the arrow keys have moved to, drawn with
// a ring so the player sees where a confirm press goes.
//
// Move(direction) goes from the focused control to the nearest one of the
// topmost screen (UI::TopmostSelectables) that lies that way; with nothing
// focused it focuses that screen's first control. The focus lapses when its
// control is hidden, made non-interactable, or no longer on the topmost
// screen (a dialog came up over it). Left and right on a focused slider step
// its value by SliderStep rather than moving the focus.
#include "platform/core/Math.h"

namespace engine {

class Renderer;
class Selectable;

class UIFocus {
public:
    static constexpr float SliderStep = 0.1f;

    // Screen directions: (0, -1) is up.
    static void Move(Vec2 direction);
    // The focused control, or null (a lapsed focus reads as null).
    static Selectable* Focused();
    static void Set(Selectable* selectable);
    static void Clear();
    static void Draw(Renderer& renderer);
};

}  // namespace engine
