#pragma once
// Ftue: the first-run tutorial, one per process (class-level state only).
//
// It owns three things: the current step (`state`, not saved: every launch
// begins at Start), the saved flag "ftue" (true while the tutorial is still
// to be completed) and the pause it holds on the game clock. It never decides
// by itself that the player did something: the systems in which the player
// acts call Progress / ProgressIfState, and the systems that present or
// restrict things read `state` (each checking ftueEnabled() first).
//
// Progress, by the current step:
//   Start -> Summon1 -> Summon2 (each also listens for the next sign, 'A'
//   then 'F', on ZanSummonButton::SignActivated) -> WaitForBattle ->
//   WaitForAttack -> PlayerAttacked -> WaitForEnemy -> WaitForDefend (the
//   game eases to a stop over 0.8 real seconds) -> PreSpecial (the pause
//   ends at once; 6 s of game time later, on the global task host, the game
//   eases to a stop over 1 s and the step becomes WaitForSpecial) ->
//   WaitForSpecial -> Finished (the pause ends at once) -> WaitForMainMenu ->
//   WaitForEnterShop -> WaitForSelect -> WaitForUpgrade -> TutorialComplete
//   (the saved flag is cleared first). None and TutorialComplete throw
//   std::out_of_range and change nothing.
// FTUEProgress is raised at the end of every Progress with the step of that
// moment. Subscribers of `state` run inside the setter and may call Progress
// again (the enemy does at Finished), so one call may move two steps.
//
// A tutorial fight decided before the special (the enemy beaten through its
// guard in PreSpecial, or the player's monster dead) would leave the 6-s step
// to pause the game behind the win or fail screen. FightDecided() cancels
// that step and the pause instead and rewinds to WaitForBattle, so the next
// fight plays the tutorial's fight steps again from the start. And a summon
// that skipped the tutorial's signs (another owned monster's pattern, after
// an interrupted tutorial) would start a fight with the tutorial still in
// Summon1 or Summon2, whose enemy would stand idle: FightStarting() moves the
// tutorial to WaitForBattle first, so that fight takes it on.
#include <memory>

#include "framework/tasks/ICoroutineHandle.h"
#include "framework/vvutils/TimeHandle.h"
#include "game/tutorial/FtueState.h"
#include "framework/saved/SavedValue.h"
#include "platform/core/Event.h"
#include "platform/reactive/ObservableValue.h"

class Ftue {
public:
    using FtueState = ::FtueState;

    static constexpr float DefendPauseEase = 0.8f;   // real seconds to a stop in WaitForDefend
    static constexpr float SpecialPauseEase = 1.0f;  // real seconds to a stop in WaitForSpecial
    static constexpr float PreSpecialSeconds = 6.0f; // game seconds between defending and the special

    static inline engine::ObservableValue<FtueState> state{FtueState::Start};
    static inline SavedValue<bool> ftueSave{"ftue", true};
    static inline std::shared_ptr<VVUtils::TimeHandle> tutorialPause;

    static engine::Event<FtueState>& FTUEProgress();

    // True while the tutorial is still to be completed (reads the saved flag).
    static bool ftueEnabled() { return ftueSave.Value(); }

    static void Progress();
    // Progress when the tutorial is enabled and `state` is `targetState`.
    static void ProgressIfState(FtueState targetState);
    static void MarkFtueComplete() { ftueSave.SetValue(false); }
    // The summon signs' listener during Summon1 and Summon2.
    static void OnSummonSignActivated(bool activated, char element);

    // A fight becomes active while the tutorial may still wait for its signs.
    static void FightStarting();
    // The fight of the tutorial was decided (first death) before the special.
    static void FightDecided();

    // Connects the tutorial to the screens (TutorialSteps), to combat
    // (TutorialFightGuide) and to the ad manager's interstitial rule. Called
    // by the game's composition.
    static void Connect();
    // The process's fresh state: Start, no pause, no pending step, no sign
    // listener (a new launch; tests use it between cases).
    static void Restart();

    // The pending 6-s step of PreSpecial (tests, tools).
    static bool PreSpecialStepPending();

private:
    static void ListenForSigns();
    static void StartPreSpecialStep();
    static void ReleasePause();

    static inline engine::Signal<FtueState> _progress;
    static inline engine::ScopedConnection _signListener;
    static inline std::shared_ptr<Halvorn::Utils::ICoroutineHandle> _preSpecialStep;
};
