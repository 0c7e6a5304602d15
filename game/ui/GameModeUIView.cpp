#include "game/ui/GameModeUIView.h"

#include "game/flow/GameStateService.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

void GameModeUIView::Construct(GameStateService& gameStateService, GameState gameState, float d) {
    BindState(gameStateService.state, gameState, d);
}

void GameModeUIView::BindState(const ObservableValue<GameState>& state, GameState gameState, float d) {
    delay = d;
    state.AsObservable()
        .DistinctUntilChanged()
        .Subscribe([this, gameState](const GameState& s) { Display(s == gameState); })
        .AddTo(*this);
}

bool GameModeUIView::IsShown() const { return Object().ActiveInHierarchy() && !_hiding; }

void GameModeUIView::Show() {
    Object().SetActive(true);
    _hiding = false;
    _everShown = true;
    tween.Kill();
    tween = Tween::Scale(GetTransform(), 1.0f, ShowSeconds).SetDelay(delay).SetUpdate(true);
}

void GameModeUIView::Hide() {
    if (IsDestroyed() || Object().IsDestroyed() || !Object().ActiveInHierarchy()) return;
    Log::Info("hiding view", &Object());
    tween.Kill();
    if (!_everShown) {
        // A view that was never shown has nothing to close: animating it
        // from its authored full size would draw it (and let it catch taps)
        // for the length of the animation.
        GetTransform().SetLocalScale(Vec3::Zero());
        Object().SetActive(false);
        return;
    }
    _hiding = true;
    SceneObject* self = &Object();
    tween = Tween::Scale(GetTransform(), 0.0f, ShowSeconds).SetUpdate(true).OnComplete([this, self] {
        _hiding = false;
        self->SetActive(false);
    });
}
