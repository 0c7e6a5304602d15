#pragma once
// ZanSummonButton: one element sign of the summoning panel. The panel
// connects the button's press to ZanSummonUI::SummonSign and switches the
// sign on and off through Enable.
//
// The tint multiplies the image's authored colour (taken when the button is
// created), so a sign keeps its element's colour in both states. The on
// state is also shown by shape, not colour alone: the authored on-indicator
// (a lit ring) is shown exactly while the sign is on.
//
// SignActivated(activated, element) is class-level: raised by every sign
// button whenever it is switched on or off, synchronously, to listeners in
// the order they connected.
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class UIImage;
}  // namespace engine

class ZanSummonButton : public engine::Component {
public:
    static engine::Event<bool, char>& SignActivated();

    char Element() const { return _element; }
    bool IsOn() const { return _on; }
    engine::Button* GetButton() const { return _button.Get(); }

    // Tints the button's image, shows or hides the on-indicator and raises
    // SignActivated(enabled, Element).
    void Enable(bool enabled);
    engine::Color AuthoredColor() const { return _authoredColor; }
    // Each preview image is shown only when its picture (a content path) is
    // set, and then shows that picture.
    void SetPreviews(const std::pair<std::string, std::string>& sprites);
    const std::pair<std::string, std::string>& Previews() const { return _previews; }

    // Authored settings.
    engine::Ref<engine::Button> _button;  // on the same object when left empty
    char _element = 'A';                  // authored as a one-character text
    engine::Ref<engine::UIImage> _preview1;
    engine::Ref<engine::UIImage> _preview2;
    engine::Ref<engine::SceneObject> _onIndicator;  // optional; shown while on
    engine::Color _onTint{0.5f, 0.5f, 0.5f, 1};  // grey while the sign is on
    engine::Color _offTint{1, 1, 1, 1};
    float _onScale = 1.08f;  // the disc stands out a little while on

protected:
    void OnCreate() override;

private:
    static void ShowPreview(const engine::Ref<engine::UIImage>& image, const std::string& sprite);

    bool _on = false;
    engine::Color _authoredColor = engine::Color::White();
    std::pair<std::string, std::string> _previews;
};
