/*
 * Hooks the button's click signal on the first frame and runs one scale tween per click. A punch
 * still running is killed and the scale reset to base first, so quick clicks do not build on a
 * half-squeezed scale.
 */
#include "game/ui/widgets/ButtonPunch.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

using namespace engine;

void ButtonPunch::OnFirstFrame() {
    _startScale = GetTransform().LocalScale();
    Button* button = GetComponent<Button>();
    if (!button) {
        Log::Warning("ButtonPunch: no button on " + Name(), &Object());
        return;
    }
    _click = button->Clicked().Add([this] { OnClick(); });
}

void ButtonPunch::OnClick() {
    _punch.Kill();
    Transform& t = GetTransform();
    t.SetLocalScale(BaseScale());
    _punch = Tween::PunchScale(t, {-strength, -strength, -strength}, punchSeconds, 10, 1).OnComplete([this] {
        GetTransform().SetLocalScale(BaseScale());
    });
}
