#pragma once
// IconBesideText: keeps an icon (a child of the text's object) just left of
// the text as it is drawn, and the two centred together on the text's
// authored place, however long the text grows ("$49", "$1470"). Follows the
// text every frame, so counting numbers and new values need no call. Meant
// for a single line, centred text.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class IconBesideText : public engine::Component {
public:
    // Authored settings.
    engine::Ref<engine::RectTransform> _icon;
    float _gap = 10;  // canvas units between the icon and the text

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    engine::Vec2 _textHome{};
    bool _started = false;
};
