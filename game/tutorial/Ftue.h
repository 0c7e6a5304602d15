#pragma once
// Ftue: the first-run tutorial, one per run of the game. Its operations are
// class-level; what it holds lives for one engine (a new engine is a new
// launch: Start, no pause, no pending step, no sign listener).
//
// It owns three things: the current step (State(), not saved: every launch
// begins at Start), the saved flag "ftue" (true while the tutorial is still
// to be completed; its key is the game's, SavedKeys::Ftue) and the pause it
// holds on the game clock. It never decides by itself that the player did
// something: the systems in which the player acts call Progress /
// ProgressIfState (combat through its guide, TutorialFightGuide), and the
// systems that present or restrict things read the step (each checking
// ftueEnabled() first). Only Ftue sets its step.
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
// moment. Subscribers of the step run inside the setter and may call
// Progress again (the enemy does at Finished), so one call may move two steps.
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
#include "game/tutorial/FtueState.h"
#include "platform/core/Event.h"
#include "platform/reactive/ObservableValue.h"

class Ftue {
public:
    using FtueState = ::FtueState;

    static constexpr float DefendPauseEase = 0.8f;   // real seconds to a stop in WaitForDefend
    static constexpr float SpecialPauseEase = 1.0f;  // real seconds to a stop in WaitForSpecial
    static constexpr float PreSpecialSeconds = 6.0f; // game seconds between defending and the special

    // The current step, to read or subscribe to (a new subscriber hears the
    // current step at once, then every change in subscription order).
    static engine::ReadOnlyObservableValue<FtueState> State();
    static engine::Event<FtueState>& FTUEProgress();

    // True while the tutorial is still to be completed (reads the saved flag).
    static bool ftueEnabled();

    static void Progress();
    // Progress when the tutorial is enabled and the step is `targetState`.
    static void ProgressIfState(FtueState targetState);
    static void MarkFtueComplete();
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

    // The step Progress moves on to from `state`; std::out_of_range for None
    // and TutorialComplete.
    static FtueState StepAfter(FtueState state);
    // The pending 6-s step of PreSpecial (tests, tools).
    static bool PreSpecialStepPending();
    // The tutorial holds a pause of the game clock (tests, tools).
    static bool HoldsPause();

private:
    struct Run;
    static Run& R();
    static void ListenForSigns();
    static void StartPreSpecialStep();
    static void ReleasePause();
};
