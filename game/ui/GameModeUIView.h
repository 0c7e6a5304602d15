#pragma once
// GameModeUIView: the base of the full-screen views (intro, win, fail, game).
// A view is bound to one value of the global GameState: while the state
// equals it the view shows, any other value hides it. Showing activates the
// object and scales it to 1 over 0.3 s; hiding scales it to 0 over 0.3 s and
// then deactivates it (at once when the view was never shown). Both run on the real-time clock, so screens open and
// close while the game is paused.
//
// Author views active: a view subscribes to what opens it on creation and
// hides itself.
#include "game/flow/GameState.h"
#include "platform/core/Component.h"
#include "platform/reactive/ObservableValue.h"
#include "platform/tween/TweenHandle.h"

class GameStateService;

class GameModeUIView : public engine::Component {
public:
    static constexpr float ShowSeconds = 0.3f;

    virtual void Show();
    virtual void Hide();
    void Display(bool display) { display ? Show() : Hide(); }
    void ShowUI() { Show(); }
    void HideUI() { Hide(); }

    // Shown (or being shown): the object is active and no hide is under way.
    bool IsShown() const;

    // Called from the derived view's Construct: binds the view to `gameState`
    // of the service's state for the view's lifetime.
    void Construct(GameStateService& gameStateService, GameState gameState, float delay);
    // The same over any observable state (what Construct uses).
    void BindState(const engine::ObservableValue<GameState>& state, GameState gameState, float delay);

    float delay = 0;
    engine::TweenHandle tween;

private:
    bool _hiding = false;
    bool _everShown = false;  // a hide before the first show is immediate
};
