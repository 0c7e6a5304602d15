/*
 * Asks the ad manager on enabling and on every frame. _loading remembers that the loading state
 * was put on, so the authored state is restored once and not again each frame.
 */
#include "game/ui/AdButtonReadiness.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ads/AdManager.h"

using namespace engine;

void AdButtonReadiness::OnCreate() {
    _button = GetComponent<Button>();
    if (!_label) _label = GetComponentInChildren<Text>(true);
    // Must be read before Refresh first writes the loading key, or that key would be what comes
    // back.
    if (Text* label = _label.Get()) _readyKey = label->Key();
}

void AdButtonReadiness::OnEnable() { Refresh(); }

void AdButtonReadiness::OnFrame() { Refresh(); }

void AdButtonReadiness::Refresh() {
    Button* b = _button.Get();
    Text* label = _label.Get();
    if (!AdManager::RewardedAvailable()) {
        if (b && b->Interactable()) b->SetInteractable(false);
        if (label) label->SetKey(_loadingKey);
        _loading = true;
    } else if (_loading) {
        // Only what this component took away is given back.
        if (b) b->SetInteractable(true);
        if (label) label->SetKey(_readyKey);
        _loading = false;
    }
}
