#include "game/ui/widgets/IconBesideText.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

void IconBesideText::OnFirstFrame() {
    if (RectTransform* own = GetComponent<RectTransform>()) {
        _textHome = own->AnchoredPosition();
        _started = true;
    }
}

void IconBesideText::OnLateFrame() {
    RectTransform* own = GetComponent<RectTransform>();
    const Text* text = GetComponent<Text>();
    RectTransform* icon = _icon.Get();
    if (!_started || !own || !text || !icon) return;
    // The width the text has at rest: a bounce or pulse of the text scales
    // the pair together instead of re-measuring the text every frame.
    const float width = text->RestingWidth();
    if (width <= 0) return;  // nothing drawn (no font): leave the authored places
    const float iconWidth = icon->SizeDelta().x;
    // The pair [icon gap text] is centred where the text alone was authored.
    const float shift = (iconWidth + _gap) / 2;
    own->SetAnchoredPosition({_textHome.x + shift, _textHome.y});
    icon->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    icon->SetPivot({1.0f, 0.5f});
    icon->SetAnchoredPosition({-width / 2 - _gap, icon->AnchoredPosition().y});
}
