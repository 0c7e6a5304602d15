#pragma once
// IconBesideText: keeps an icon (a child of the text's object) just left of
// the text as it is drawn, however long the text grows (a coin before "49"
// or "1,470"). A centred text and its icon are centred together on the
// text's authored place; a right-aligned text keeps its right edge with the
// icon in front; a left-aligned one gives its left edge to the icon and
// moves right of it. Follows the text every frame, so counting numbers and
// new values need no call. Meant for a single line.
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
