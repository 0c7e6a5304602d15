#pragma once
// AdSimulatorScreen: what the player sees while the local ad simulator shows
// an advertisement: a full-screen panel marked as a test ad, with a countdown
// of the ad's simulated length and a close button ("AdCloseButton").
//
// Closing a rewarded ad before its end forfeits the reward (the SDK reports
// "fail"). When the simulator is set not to finish ads by itself, the screen
// finishes the ad when its countdown runs out. The countdown runs on the
// real-time clock, like the simulator. Put the component on an object that
// stays active (it watches the SDK every frame), under a canvas drawn above
// every other one, with the panel as a child.
//
// While an ad is on screen its canvas is the modal one (UI::SetModalCanvas):
// keys reach only the ad's own controls, so nothing behind it (the roster's
// close key, the pause key) acts; the panel's backdrop stops the pointer.
// The modal that was up before comes back when the ad ends.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

class AdSimulatorScreen : public engine::Component {
public:
    bool Visible() const { return _panel && _panel->ActiveSelf(); }
    // Whole seconds left of the ad on screen (0 when none).
    int SecondsLeft() const;
    void Close();

    // Authored settings.
    engine::Ref<engine::SceneObject> _panel;  // shown while an ad is on screen
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Text> _title;         // "advertisement" / "rewarded advertisement"
    engine::Ref<engine::Button> _closeButton;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Begin(bool rewarded);
    void End();
    void Connect();

    engine::Canvas* OwnCanvas() const;

    engine::Ref<engine::Canvas> _previousModal;  // the modal canvas before the ad came up
    bool _rewarded = false;
    double _start = 0, _length = 0;
    bool _pendingKindKnown = false, _pendingRewarded = false;
    int _framesWithoutKind = 0;
    engine::ScopedConnection _close, _rewardedShown, _interstitialShown;
};
