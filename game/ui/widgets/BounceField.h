#pragma once
// BounceField: a text field that shows the values of a stream, each with a
// short scale punch of the strength the value carries. The values are texts
// of the string tables (a coin amount: "coins" with the number), so the
// field follows a change of language by itself.
//
// The punch always starts from the scale the bounce transform had when the
// field was bound, so values that arrive while a bounce runs restart it
// without leaving the element scaled up or down.
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/locale/LocalText.h"
#include "platform/reactive/Observable.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Text.h"

class BounceField : public engine::Component {
public:
    using Value = std::pair<engine::LocalText, float>;  // (text, punch strength)

    // Binds the field to `values` for the component's lifetime. A stream that
    // delivers its current value on subscription shows it at once, bouncing.
    void Init(const engine::Observable<Value>& values);

    // Authored settings.
    engine::Ref<engine::Text> text;
    engine::Ref<engine::SceneObject> bounceTransform;  // the object whose scale bounces; this one when empty
    engine::TweenHandle tween;                        // the running bounce
    float bounceSeconds = 0.3f;

private:
    void Show(const Value& value);
    engine::Vec3 _baseScale = engine::Vec3::One();
    bool _bound = false;
};
