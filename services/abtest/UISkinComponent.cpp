/*
 * Finds the skin manager on demand and skips the first refresh while no skin is chosen.
 */
#include "services/abtest/UISkinComponent.h"

#include "platform/core/Find.h"
#include "services/abtest/UISkinManager.h"

UISkinManager* UISkinComponent::Manager() {
    if (!_parentSkinManager && !_lookedUp && engine::Engine::Exists()) {
        // Set even if the search fails, so it runs at most once.
        _lookedUp = true;
        _parentSkinManager = engine::FindComponent<UISkinManager>(true);
    }
    return _parentSkinManager.Get();
}

void UISkinComponent::OnFirstFrame() {
    if (UISkinManager* m = Manager(); m && !m->CurrentSkin().empty()) Refresh();
}
