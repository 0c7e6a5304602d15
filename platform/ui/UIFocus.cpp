#include "platform/ui/UIFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/EngineScoped.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRevision.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UI.h"

namespace engine {

namespace {

// The focus belongs to the run: a new engine starts with nothing focused.
struct FocusState {
    Ref<Selectable> focused;
};
Ref<Selectable>& Focus() { return EngineScoped<FocusState>::Get().focused; }

// Key routes follow the focus (a confirm key presses the focused control).
void FocusOn(Selectable* s) {
    if (Focus().Get() == s) return;
    if (s)
        Focus() = s;
    else
        Focus().Reset();
    SceneRevision::Bump();
}

RectF ScreenRectOf(const Selectable& s) {
    return RectTransform::CanvasToScreen(s.Object(), RectTransform::LayoutOf(s.Object()).CanvasRect());
}

}  // namespace

Selectable* UIFocus::Focused() {
    Selectable* s = Focus().Get();
    if (!s) return nullptr;
    auto offered = UI::TopmostSelectables();
    if (std::find(offered.begin(), offered.end(), s) == offered.end()) {
        Focus().Reset();
        return nullptr;
    }
    return s;
}

void UIFocus::Set(Selectable* selectable) { FocusOn(selectable); }

void UIFocus::Clear() { FocusOn(nullptr); }

void UIFocus::Move(Vec2 direction) {
    auto offered = UI::TopmostSelectables();
    if (offered.empty()) return;
    Selectable* from = Focused();
    if (!from) {
        FocusOn(offered.front());
        return;
    }
    // Left and right on a focused slider move its value instead of the focus.
    if (auto* slider = detail::ComponentCast<Slider>(from); slider && direction.y == 0 && direction.x != 0) {
        slider->SetValue(slider->Value() + (direction.x > 0 ? SliderStep : -SliderStep));
        return;
    }
    Vec2 origin = UI::ScreenCentre(*from);
    float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length <= 0) return;
    Vec2 d{direction.x / length, direction.y / length};
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : offered) {
        if (s == from) continue;
        Vec2 c = UI::ScreenCentre(*s);
        Vec2 v{c.x - origin.x, c.y - origin.y};
        float along = v.x * d.x + v.y * d.y;
        if (along <= 1.0f) continue;  // not that way
        float across = std::fabs(v.x * d.y - v.y * d.x);
        // Straight ahead beats nearer but off to the side.
        float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    if (best) FocusOn(best);
}

void UIFocus::Draw(Renderer& renderer) {
    Selectable* s = Focused();
    if (!s) return;
    RectF r = ScreenRectOf(*s);
    if (r.w <= 0 || r.h <= 0) return;
    // A light ring outside a dark one reads on light and dark screens alike.
    const float t = 4, gap = 3;
    auto ring = [&](float inset, float width, Color color) {
        RectF o{r.x - inset, r.y - inset, r.w + 2 * inset, r.h + 2 * inset};
        renderer.FillRect({o.x, o.y, o.w, width}, color);
        renderer.FillRect({o.x, o.y + o.h - width, o.w, width}, color);
        renderer.FillRect({o.x, o.y + width, width, o.h - 2 * width}, color);
        renderer.FillRect({o.x + o.w - width, o.y + width, width, o.h - 2 * width}, color);
    };
    // The dark ring covers 9 to 7 pixels outside the control and the bright one 7 to 3, leaving a
    // gap of 3.
    ring(gap + t + 2, 2, Color(0.05f, 0.05f, 0.1f, 0.9f));
    ring(gap + t, t, Color(1.0f, 0.85f, 0.2f, 1.0f));
}

}  // namespace engine
