/*
 * Ties ad callbacks to the screen's life and keeps requests apart with two flags. _movingOn blocks
 * a second move and any new offer until NewShowing clears it; _rewardedInProgress blocks a second
 * offer until either result arrives.
 */
#include "game/ui/ScreenAdFlow.h"

#include <utility>

#include "platform/core/Ref.h"
#include "services/ads/AdManager.h"

using engine::Component;
using engine::Ref;

void ScreenAdFlow::MoveOn(Component& screen, const std::string& placement, Action proceed) {
    if (_movingOn) return;
    _movingOn = true;
    // Shown, skipped or failed alike, the interstitial leads on.
    Ref<Component> alive(&screen);
    // Captures the token and the action but not `this`, as nothing in the flow changes when the
    // interstitial ends.
    auto guarded = [alive, proceed = std::move(proceed)] {
        if (alive && proceed) proceed();
    };
    AdManager::ShowInterstitial(placement, guarded, guarded);
}

bool ScreenAdFlow::OfferRewarded(Component& screen, const std::string& placement, const std::string& extraData,
                                 Action onWatched, Action onNotWatched) {
    if (_rewardedInProgress || _movingOn) return false;
    if (!AdManager::RewardedAvailable()) return false;
    _rewardedInProgress = true;
    // `this` is a member of `screen`: alive exactly as long as the token says.
    Ref<Component> alive(&screen);
    AdManager::ShowRewarded(
        placement, extraData,
        [this, alive, onWatched = std::move(onWatched)] {
            // Tested before any member is touched, because the flow is destroyed with its screen.
            if (!alive) return;
            _rewardedInProgress = false;
            if (onWatched) onWatched();
        },
        [this, alive, onNotWatched = std::move(onNotWatched)] {
            if (!alive) return;
            _rewardedInProgress = false;
            if (onNotWatched) onNotWatched();
        });
    return true;
}
