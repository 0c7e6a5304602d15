/*
 * Tests each tutorial step against an authored target and switches objects, selectables and bound
 * actions to the result. Steps arrive through the subscription made on the first frame, pass
 * EvaluateState in FTUEStatusChanged, and reach the scene through Apply. The first step is
 * delivered while the subscription is still being made, so ending it takes both the _listening
 * flag and a flag shared with the observer.
 */
#include "game/tutorial/FTUEFilter.h"

#include "game/tutorial/TutorialSteps.h"
#include "game/tutorial/TutorialTypes.h"
#include <memory>

#include "platform/content/HookActions.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Selectable.h"

// Steps compare by their numeric value, so the order of FtueState is the order of play. With
// target Summon2 and state Summon1, MaximumStep holds while MininumStep holds only if the tutorial
// is not running.
bool FTUEFilter::EvaluateState(FtueState state) const {
    const int s = static_cast<int>(state), target = static_cast<int>(_targetState);
    switch (_stateMode) {
        case TargetMode::None: return false;
        case TargetMode::MininumStep: return s >= target || !TutorialSteps::Running();
        case TargetMode::MaximumStep: return s <= target;
        case TargetMode::ExactStep:
        case TargetMode::OnlyOnStep: return s == target;
    }
    return false;
}

// Gives the plain test result: _invert is not applied here, unlike in the value that
// FTUEStatusChanged raises.
FTUEFilter::operator bool() const {
    TutorialSteps* t = TutorialSteps::Connected();
    return EvaluateState(t ? t->State() : FtueState::TutorialComplete);
}

void FTUEFilter::OnFirstFrame() {
    if (!TutorialSteps::Running()) return;
    engine::Ref<FTUEFilter> self(this);
    // Shared rather than local, because the observer outlives this call and both must see the same
    // value. While the first delivery runs, _ftueListener is not yet assigned, so DisableFilter
    // has nothing to dispose of and this flag carries the request.
    auto detached = std::make_shared<bool>(false);
    _ftueListener = TutorialSteps::Connected()->SubscribeState([self, detached](FtueState s) {
        if (!self || *detached) return;
        self->FTUEStatusChanged(s);
        *detached = !self->_listening;
    });
    // Delivered at once inside Subscribe: a detach then only takes effect now.
    if (*detached) _ftueListener.Dispose();
}

void FTUEFilter::FTUEStatusChanged(FtueState state) {
    const bool match = EvaluateState(state);
    // _lastEval starts false, so mismatches before the first match are silent. For ExactStep on
    // Summon2 with _performOnlyOnMatch, Summon1 raises nothing, Summon2 raises true, WaitForBattle
    // raises false and WaitForAttack raises nothing. The check uses the match before _invert,
    // which only flips the value raised.
    if (!match && _performOnlyOnMatch && !_lastEval) return;
    Apply(match != _invert);
    // Detaching comes after Apply so that the last result still reaches the scene.
    if (state == FtueState::TutorialComplete || !TutorialSteps::Running()) DisableFilter();
    _lastEval = match;
}

void FTUEFilter::Apply(bool value) {
    // Objects and selectables change first, so listeners and bound actions find them already in
    // the new state. Empty references are skipped.
    for (auto& o : _activate)
        if (o) o->SetActive(value);
    for (auto& s : _interactable)
        if (s) s->SetInteractable(value);
    _modeChanged(value);
    engine::HookCall call;
    call.owner = &Object();
    call.value = value;
    _modeChangedActions.Run(call);
}

void FTUEFilter::DisableFilter() {
    // OnFirstFrame's observer reads this flag after each step it handles. Nothing here sets it
    // back to true, so a detached filter stays detached.
    _listening = false;
    _ftueListener.Dispose();
    engine::Log::Info("Disabling FTUE Filter in " + Object().Name());
}

void RegisterFTUEFilterTypes() {
    // Content names a step by these strings, so renaming one breaks authored filters that use it,
    // and a step added to FtueState needs an entry of its own.
    engine::RegisterEnum<FtueState>("FtueState", {{"None", FtueState::None},
                                                  {"Start", FtueState::Start},
                                                  {"Summon1", FtueState::Summon1},
                                                  {"Summon2", FtueState::Summon2},
                                                  {"WaitForBattle", FtueState::WaitForBattle},
                                                  {"WaitForAttack", FtueState::WaitForAttack},
                                                  {"PlayerAttacked", FtueState::PlayerAttacked},
                                                  {"WaitForEnemy", FtueState::WaitForEnemy},
                                                  {"WaitForDefend", FtueState::WaitForDefend},
                                                  {"PreSpecial", FtueState::PreSpecial},
                                                  {"WaitForSpecial", FtueState::WaitForSpecial},
                                                  {"Finished", FtueState::Finished},
                                                  {"WaitForMainMenu", FtueState::WaitForMainMenu},
                                                  {"WaitForEnterShop", FtueState::WaitForEnterShop},
                                                  {"WaitForSelect", FtueState::WaitForSelect},
                                                  {"WaitForUpgrade", FtueState::WaitForUpgrade},
                                                  {"TutorialComplete", FtueState::TutorialComplete}});
    engine::RegisterEnum<FTUEFilter::TargetMode>("FTUEFilter.TargetMode",
                                                 {{"None", FTUEFilter::TargetMode::None},
                                                  {"MininumStep", FTUEFilter::TargetMode::MininumStep},
                                                  {"MaximumStep", FTUEFilter::TargetMode::MaximumStep},
                                                  {"ExactStep", FTUEFilter::TargetMode::ExactStep},
                                                  {"OnlyOnStep", FTUEFilter::TargetMode::OnlyOnStep}});
    engine::RegisterComponent<FTUEFilter>("FTUEFilter")
        .Field("_targetState", &FTUEFilter::_targetState)
        .Field("_stateMode", &FTUEFilter::_stateMode)
        .Field("_invert", &FTUEFilter::_invert)
        .Field("_performOnlyOnMatch", &FTUEFilter::_performOnlyOnMatch)
        .Field("_activate", &FTUEFilter::_activate)
        .Field("_interactable", &FTUEFilter::_interactable)
        .Custom("FTUEModeChanged", [](FTUEFilter& f, const engine::ContentJson& j, engine::ReadContext& ctx) {
            // The site is declared as passing a bool to match the value that Apply puts into each
            // HookCall. The target member is private, which is why this function is a friend.
            engine::HookSite site;
            site.passesBool = true;
            f._modeChangedActions = engine::HookActions::Read(j, ctx, site);
        });
}
