#pragma once
// ZanLevelManager: the endless sequence of levels. Level index n plays entry
// n mod (rotation length) of the authored rotation. The manager loads levels,
// previews and starts their fights in order, records the last won level and
// decides what follows a win, a loss, a replay or the end of a level.
//
// It waits in one of three places, each answered from outside:
//   - the intro screen: ShowIntroScreen(start) is raised after a level was
//     loaded; the screen calls `start` when the player taps to play;
//   - a fight: until ZanFight::FightEnded;
//   - the win or fail screen: WinScreenRequested(fight) / FailScreenRequested()
//     are raised; the screens answer through ZanGameControls (NextFight,
//     ReplayFight, ReplayLevel).
// The three events are class-level and raised synchronously, to listeners
// in the order they connected. With nobody listening the flow stays where it
// is (a warning says which screen is missing).
//
// Only "currentLevel" (the level index of the last won fight, -1 before the
// first win) is kept between runs; a run resumes at the level after it. A win
// saves it together with the fight's coins (ZanPlayerData) in one change,
// before the win screen is asked for, which shows the coins paid.
//
// A level record met again at a new level index (the rotation came round, or
// a rotation of one) starts with none of its fights won, so every level index
// plays its fights; a reload of the same index (a retry) keeps them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "platform/locale/LocalText.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class Level;
class ZanFight;

class ZanLevelManager : public engine::Component {
public:
    using StartCallback = std::function<void()>;

    static engine::Event<const StartCallback&>& ShowIntroScreen();
    // Hooks for the win and fail screens (the UI manager connects them).
    static engine::Event<ZanFight&>& WinScreenRequested();
    static engine::Event<>& FailScreenRequested();

    int LastCompletedLevel() const { return _lastCompletedLevel.Value(); }

    void LoadLevel(int level, int firstFight);
    void StartGame() { StartFight(_currentFight); }
    void StartFight(int fightIndex);
    void FightCompleted(ZanFight& fight);
    void StartNextFight() { StartFight(_currentFight + 1); }
    void RestartFight();
    void RestartLevel();
    void NextLevel();

    Level* CurrentLevel() const { return _currentLevel.get(); }
    int CurrentFight() const { return _currentFight; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    // The name the player sees for level index `index`: its level's title on
    // the first round of the rotation, then numbered by round through the
    // text `_roundNameKey` ("Meadow Trials II" on the second round). Empty
    // when the rotation has no level there.
    engine::LocalText LevelTitleAt(int index) const;
    engine::LocalText CurrentLevelTitle() const { return LevelTitleAt(_currentLevelIndex); }
    // Roman numerals of 1..3999 ("II", "XIV"); other numbers in digits.
    static std::string RoundNumeral(int round);
    ZanFight* FightManager() const { return _fightManager.Get(); }

    // Authored settings.
    std::vector<engine::AssetRef<Level>> _levelRotation;  // at least one entry
    engine::Ref<ZanFight> _fightManager;                  // on the same object when left empty
    std::string _roundNameKey = "level.round";  // {0}: the level's name, {1}: the round's numeral

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void RaiseShowIntroScreen();

    engine::AssetRef<Level> _currentLevel;
    int _currentFight = 0;
    int _currentLevelIndex = 0;
    bool _loadedOnce = false;
    SavedValue<int> _lastCompletedLevel{SavedKeys::CurrentLevel, SavedKeys::LastCompletedLevelDefault,
                                        SavedKeys::CurrentLevelRange};
    engine::ScopedConnection _fightEnded;
};
