/*
 * Shows one sign's on or off state and its two preview pictures, and tells listeners about each
 * switch. Enable changes the state: it updates tint, indicator and scale, then raises a signal
 * shared by all buttons. SetPreviews compares the new paths with the last pair, so a picture is
 * fetched only when its path has changed. Nothing here listens to the button's press.
 */
#include "game/summoning/ZanSummonButton.h"

#include "game/summoning/MonsterPictures.h"
#include "game/summoning/SummoningTypes.h"

#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"

namespace {
engine::Signal<bool, char>& SignSignal() {
    static engine::Signal<bool, char> s;
    return s;
}
}  // namespace

engine::Event<bool, char>& ZanSummonButton::SignActivated() { return SignSignal(); }

namespace {
engine::Color Tinted(engine::Color c, engine::Color tint) {
    // Each channel is a product: an authored red of 0.8 under the default on tint of 0.5 gives
    // 0.4, and alpha 1 times 1 stays 1.
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}
}  // namespace

void ZanSummonButton::OnCreate() {
    if (!_button) _button = GetComponent<engine::Button>();
    // Enable tints from this stored colour, not from the image's current one, so repeated
    // switching does not darken the sign step by step.
    if (auto* image = GetComponent<engine::UIImage>()) _authoredColor = image->GetColor();
    if (engine::SceneObject* indicator = _onIndicator.Get()) indicator->SetActive(false);
}

void ZanSummonButton::Enable(bool enabled) {
    _on = enabled;
    if (auto* image = GetComponent<engine::UIImage>()) image->SetColor(Tinted(_authoredColor, enabled ? _onTint : _offTint));
    if (engine::SceneObject* indicator = _onIndicator.Get()) indicator->SetActive(enabled);
    const float scale = enabled ? _onScale : 1.0f;
    GetTransform().SetLocalScale({scale, scale, scale});
    // Raised last, when the button already looks and reports its new state, and also when the
    // state did not change.
    SignSignal()(enabled, _element);
}

void ZanSummonButton::SetPreviews(const std::pair<std::string, std::string>& sprites) {
    if (sprites.first != _previews.first) ShowPreview(_preview1, sprites.first);
    if (sprites.second != _previews.second) ShowPreview(_preview2, sprites.second);
    // Shown or hidden again even when unchanged: someone may have moved them.
    if (_preview1) _preview1->Object().SetActive(!sprites.first.empty());
    if (_preview2) _preview2->Object().SetActive(!sprites.second.empty());
    _previews = sprites;
}

void ZanSummonButton::ShowPreview(const engine::Ref<engine::UIImage>& image, const std::string& sprite) {
    // An empty path leaves the old texture in place; SetPreviews hides that image instead.
    if (!image || sprite.empty()) return;
    image->SetTexture(MonsterPictures::Load(sprite));
}

void RegisterZanSummonButtonTypes() {
    engine::RegisterComponent<ZanSummonButton>("ZanSummonButton")
        .Field("_button", &ZanSummonButton::_button)
        .Custom("_element",
                [](ZanSummonButton& b, const engine::ContentJson& j, engine::ReadContext& ctx) {
                    if (!j.is_string() || j.get<std::string>().size() != 1)
                        ctx.Fail("expected a one-character sign, e.g. \"A\"");
                    b._element = j.get<std::string>()[0];
                })
        .Field("_preview1", &ZanSummonButton::_preview1)
        .Field("_preview2", &ZanSummonButton::_preview2)
        .Field("_onIndicator", &ZanSummonButton::_onIndicator)
        .Field("_onTint", &ZanSummonButton::_onTint)
        .Field("_offTint", &ZanSummonButton::_offTint)
        .Field("_onScale", &ZanSummonButton::_onScale, engine::FieldRange::Above(0));
}
