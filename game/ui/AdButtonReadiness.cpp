#include "game/ui/AdButtonReadiness.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ads/AdManager.h"

using namespace engine;

void AdButtonReadiness::OnCreate() {
    _button = GetComponent<Button>();
    if (!_label) _label = GetComponentInChildren<Text>(true);
    if (Text* label = _label.Get()) _readyText = label->GetText();
}

void AdButtonReadiness::OnEnable() {
    _loading = false;
    Refresh();
}

void AdButtonReadiness::OnFrame() { Refresh(); }

void AdButtonReadiness::Refresh() {
    const bool loading = !AdManager::RewardedAvailable();
    if (loading == _loading && !(loading && _button && _button->Interactable())) return;
    if (Button* b = _button.Get()) {
        if (loading) b->SetInteractable(false);
        else if (_loading) b->SetInteractable(true);
    }
    if (Text* label = _label.Get()) label->SetText(loading ? _loadingText : _readyText);
    _loading = loading;
}
