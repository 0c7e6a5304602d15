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
    const int column = static_cast<int>(text->Alignment()) % 3;  // 0 left, 1 centre, 2 right
    icon->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    icon->SetPivot({1.0f, 0.5f});
    if (column == 1) {
        // The pair [icon gap text] is centred where the text alone was authored.
        const float shift = (iconWidth + _gap) / 2;
        own->SetAnchoredPosition({_textHome.x + shift, _textHome.y});
        icon->SetAnchoredPosition({-width / 2 - _gap, icon->AnchoredPosition().y});
        return;
    }
    const float half = own->Size().x / 2;
    if (column == 2) {
        // The text keeps its right edge; the icon goes in front of it.
        own->SetAnchoredPosition(_textHome);
        icon->SetAnchoredPosition({half - width - _gap, icon->AnchoredPosition().y});
    } else {
        // The icon takes the text's left edge; the text moves right of it.
        own->SetAnchoredPosition({_textHome.x + iconWidth + _gap, _textHome.y});
        icon->SetAnchoredPosition({-half - _gap, icon->AnchoredPosition().y});
    }
}
