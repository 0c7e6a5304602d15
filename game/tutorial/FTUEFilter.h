#pragma once
// FTUEFilter: a switch placed on any authored object. It compares the
// tutorial's step with a target step and raises FTUEModeChanged with the
// result (negated with `_invert`); the authored reactions follow it: every
// object in `_activate` is active exactly when the raised value is true,
// every selectable in `_interactable` is interactable exactly then, and the
// actions bound to "FTUEModeChanged" run after the listeners in code, owned
// by the filter's object, with the raised value passed on (AuthoredHook.h;
// e.g. {"action": "setActive", "object": "ShopButton", "active": "passed"}).
//
// It follows the tutorial connected for the game (TutorialSteps); without
// one it counts as complete. On its first frame, with the tutorial already
// complete, it does nothing at
// all (the authored state stays). Otherwise it follows every step and
// detaches itself at TutorialComplete (or once the tutorial is off), after
// raising that last result. With `_performOnlyOnMatch` it raises for every
// match and for the first mismatch after one, but not for further mismatches.
#include <vector>

#include "game/tutorial/FtueState.h"
#include "platform/content/AuthoredHook.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/reactive/Subscription.h"

namespace engine {
class Selectable;
}

class FTUEFilter : public engine::Component {
public:
    enum class TargetMode {
        None = 0,
        MininumStep = 1,  // at or past the target, or before it with the tutorial off
        MaximumStep = 2,  // at or before the target
        ExactStep = 3,
        OnlyOnStep = 4,  // same test as ExactStep
    };

    engine::Event<bool>& FTUEModeChanged() { return _modeChanged; }

    bool EvaluateState(FtueState state) const;
    // The test for the tutorial's current step.
    explicit operator bool() const;
    void FTUEStatusChanged(FtueState state);
    void DisableFilter();
    bool Listening() const { return _listening && _ftueListener.Active(); }

    // Authored settings.
    FtueState _targetState = FtueState::None;
    TargetMode _stateMode = TargetMode::MaximumStep;
    bool _invert = false;
    bool _performOnlyOnMatch = false;
    std::vector<engine::Ref<engine::SceneObject>> _activate;
    std::vector<engine::Ref<engine::Selectable>> _interactable;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override { _ftueListener.Dispose(); }

private:
    friend void RegisterFTUEFilterTypes();
    void Apply(bool value);

    engine::AuthoredHook _modeChangedActions;

    engine::Signal<bool> _modeChanged;
    engine::Subscription _ftueListener;
    bool _lastEval = false;
    bool _listening = true;
};
