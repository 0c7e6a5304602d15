#pragma once
// ScreenAdFlow: how the win and fail screens move on and offer a rewarded
// advertisement, in one place.
//
// A screen moves on once per showing, behind an interstitial: whether the
// interstitial shows, is skipped or fails, `proceed` runs when it is done.
// Beside that the screen offers one rewarded ad at a time, and none once it
// is moving on or while no ad is ready.
//
// Ads run on the real clock and their reports come later, through the ad
// manager, which outlives any screen. Every action handed to it is guarded
// by the screen's life token: a screen destroyed while its ad is on screen
// is neither paid nor shown when the ad ends. Keep the flow as a member of
// the screen it serves.
#include <functional>
#include <string>

#include "platform/core/Component.h"

class ScreenAdFlow {
public:
    using Action = std::function<void()>;

    // A new showing: the screen may move on again.
    void NewShowing() { _movingOn = false; }
    bool MovingOn() const { return _movingOn; }
    // For a screen that moves on by some other way (a watched retry ad).
    void MarkMovingOn() { _movingOn = true; }
    bool RewardedInProgress() const { return _rewardedInProgress; }

    // Moves `screen` on once per showing: `proceed` runs after the
    // interstitial of `placement`. A second request is ignored.
    void MoveOn(engine::Component& screen, const std::string& placement, Action proceed);

    // Asks for the rewarded ad of `placement`; false (nothing asked) while one
    // runs, the screen moves on, or none is ready. `onWatched` runs when it
    // was watched to the end, `onNotWatched` (may be empty) otherwise.
    bool OfferRewarded(engine::Component& screen, const std::string& placement, const std::string& extraData,
                       Action onWatched, Action onNotWatched = nullptr);

private:
    bool _movingOn = false;
    bool _rewardedInProgress = false;
};
