#include "game/ui/AdSimulatorScreen.h"

#include <cmath>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

using namespace engine;

void AdSimulatorScreen::OnCreate() {
    if (Button* b = _closeButton.Get()) _close = b->Clicked().Add([this] { Close(); });
    Connect();
    if (SceneObject* p = _panel.Get()) p->SetActive(false);
}

// The SDK's Displayed events tell which kind of ad is on screen; a reset of
// the SDK (tests) drops its listeners, so they are made again when lost.
void AdSimulatorScreen::Connect() {
    if (!_rewardedShown.Connected())
        _rewardedShown = AdMediationSdk::RewardedEvents().Displayed().Add([this](const std::string&) {
            _pendingKindKnown = true;
            _pendingRewarded = true;
        });
    if (!_interstitialShown.Connected())
        _interstitialShown = AdMediationSdk::InterstitialEvents().Displayed().Add([this](const std::string&) {
            _pendingKindKnown = true;
            _pendingRewarded = false;
        });
}

void AdSimulatorScreen::OnFrame() {
    Connect();
    bool showing = AdMediationSdk::IsShowingAd();
    if (!showing) {
        _pendingKindKnown = false;
        _framesWithoutKind = 0;
        if (Visible()) End();
        return;
    }
    if (!Visible()) {
        // Shown, not yet displayed: the SDK displays an ad on the next frame.
        // Should that report have been missed, the screen still comes up
        // (with the rewarded length) rather than leave an ad nobody can close.
        if (!_pendingKindKnown && ++_framesWithoutKind <= 2) return;
        Begin(_pendingKindKnown ? _pendingRewarded : true);
    }
    if (Text* t = _countdown.Get()) {
        int left = SecondsLeft();
        if (left > 0) t->SetLocal(LocalText(_rewarded ? "ad.rewardIn" : "ad.endsIn", {TextArg::Number(left)}));
        else t->SetKey(_rewarded ? "ad.rewardEarned" : "ad.finished");
    }
    if (Time::RealTime() - _start >= _length && !AdMediationSdk::Settings().completeByItself)
        AdMediationSdk::CompleteShowingAd();
}

void AdSimulatorScreen::Begin(bool rewarded) {
    _rewarded = rewarded;
    _start = Time::RealTime();
    const AdSimulatorSettings& s = AdMediationSdk::Settings();
    _length = rewarded ? s.rewardedSeconds : s.interstitialSeconds;
    if (Text* t = _title.Get()) t->SetKey(rewarded ? "ad.titleRewarded" : "ad.title");
    if (SceneObject* p = _panel.Get()) p->SetActive(true);
    if (Canvas* own = OwnCanvas(); own && UI::ModalCanvas() != own) {
        _previousModal = UI::ModalCanvas();
        UI::SetModalCanvas(own);
    }
}

Canvas* AdSimulatorScreen::OwnCanvas() const {
    SceneObject* p = _panel.Get();
    Canvas* c = p ? RectTransform::CanvasOf(*p) : nullptr;
    return c ? c->RootCanvas() : nullptr;
}

void AdSimulatorScreen::End() {
    _pendingKindKnown = false;
    _framesWithoutKind = 0;
    if (SceneObject* p = _panel.Get()) p->SetActive(false);
    if (Canvas* own = OwnCanvas(); own && UI::ModalCanvas() == own) UI::SetModalCanvas(_previousModal.Get());
    _previousModal.Reset();
}

int AdSimulatorScreen::SecondsLeft() const {
    if (!Visible()) return 0;
    double left = _length - (Time::RealTime() - _start);
    return left > 0 ? static_cast<int>(std::ceil(left - 1e-9)) : 0;
}

void AdSimulatorScreen::Close() {
    if (AdMediationSdk::IsShowingAd()) AdMediationSdk::CloseShowingAd();
    End();
}
