#include "game/flow/ZanLevelManager.h"

#include <string>
#include <utility>

#include "game/combat/FightScene.h"
#include "game/combat/ZanFight.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/Level.h"
#include "game/flow/ZanGameControls.h"
#include "game/flow/ZanPlayerData.h"
#include "framework/saved/SavedChange.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

using engine::Log;

namespace {

// A function-local static is built on first use, so a listener may connect before any manager
// exists. The same holds for the two signals below.
engine::Signal<const ZanLevelManager::StartCallback&>& IntroSignal() {
    static engine::Signal<const ZanLevelManager::StartCallback&> s;
    return s;
}
engine::Signal<ZanFight&>& WinSignal() {
    static engine::Signal<ZanFight&> s;
    return s;
}
engine::Signal<>& FailSignal() {
    static engine::Signal<> s;
    return s;
}

}  // namespace

engine::Event<const ZanLevelManager::StartCallback&>& ZanLevelManager::ShowIntroScreen() { return IntroSignal(); }
engine::Event<ZanFight&>& ZanLevelManager::WinScreenRequested() { return WinSignal(); }
engine::Event<>& ZanLevelManager::FailScreenRequested() { return FailSignal(); }

void ZanLevelManager::OnCreate() {
    if (!_fightManager) _fightManager = GetComponent<ZanFight>();
}

void ZanLevelManager::OnFirstFrame() {
    // The fight preview reads the last won level through the game controls:
    // they register first, even when their own first frame comes later.
    if (auto* controls = GetComponent<ZanGameControls>()) controls->Register();
    // With nothing saved the value is -1, so the run begins at index 0; a saved 4 begins at 5.
    LoadLevel(engine::SaturatingAdd(LastCompletedLevel(), 1), 0);
    RaiseShowIntroScreen();
}

void ZanLevelManager::RaiseShowIntroScreen() {
    if (IntroSignal().ListenerCount() == 0)
        Log::Warning("No intro screen listens to ShowIntroScreen; the level waits for its start", &Object());
    // A screen may hold this callback for a long time. The captured token lets a late tap do
    // nothing once the manager is gone, and the fight is taken from _currentFight at the tap, not
    // now.
    StartCallback start = [this, life = LifeTokenOf()] {
        if (life->alive) StartGame();
    };
    IntroSignal()(start);
}

void ZanLevelManager::LoadLevel(int level, int firstFight) {
    // Returns before any member changes, so a level loaded earlier stays current.
    if (_levelRotation.empty()) {
        Log::Error("The level rotation is empty: no level to load", &Object());
        return;
    }
    const int count = static_cast<int>(_levelRotation.size());
    // Must be worked out before the index is overwritten. _loadedOnce is needed because the index
    // starts at 0, and a first load of level 0 would otherwise pass for a retry.
    const bool newIndex = !_loadedOnce || level != _currentLevelIndex;
    _currentLevelIndex = level;
    // The second modulo keeps negative indexes in range: with 3 entries, 7 gives 1, and -1 gives
    // -1, then 2.
    _currentLevel = _levelRotation[((level % count) + count) % count];
    _loadedOnce = true;
    // The index has already moved on, so a later NextLevel steps past the empty entry.
    if (!_currentLevel) {
        Log::Error("Level rotation entry " + std::to_string(((level % count) + count) % count) + " is empty",
                   &Object());
        return;
    }
    Log::Info("Starting level " + _currentLevel->Name() + " at index " + std::to_string(level) + ", fight " +
                  std::to_string(firstFight),
              &Object());
    // Without this, a level whose fights were all won earlier in the run
    // would only ever hand on to the next level, and once the whole rotation
    // was won no fight would start again.
    if (newIndex) _currentLevel->ResetProgress();
    _currentFight = firstFight;
    _currentLevel->Load();
    auto [scene, specs] = _currentLevel->GetFight(_currentFight);
    // Only a preview: summoning waits for StartFight, which sets the scene up again.
    if (ZanFight* fight = _fightManager.Get(); fight && scene && specs) fight->SetupFightScene(scene, specs, false);
}

void ZanLevelManager::StartFight(int fightIndex) {
    ZanFight* fight = _fightManager.Get();
    if (!fight) {
        Log::Error("The level manager has no fight manager", &Object());
        return;
    }
    // A second tap during a running fight is ignored, so it can't rebuild the scene or subscribe
    // twice.
    if (fight->Active()) return;
    if (!_currentLevel) {
        Log::Error("No level is loaded", &Object());
        return;
    }
    // Comes before the index is looked at: once every fight is won, even a valid index leads to
    // the next level.
    if (_currentLevel->FightsLeft() <= 0) {
        NextLevel();
        return;
    }
    auto [scene, specs] = _currentLevel->GetFight(fightIndex);
    if (!scene || !specs) {
        // An index past the authored fights (or a scenery without arenas):
        // moving on keeps the game going.
        Log::Warning("Level " + _currentLevel->Name() + " has no fight " + std::to_string(fightIndex) +
                         "; moving on to the next level",
                     &Object());
        NextLevel();
        return;
    }
    _currentFight = fightIndex;
    fight->SetupFightScene(scene, specs, false);
    fight->StartSummoning();
    // FightEnded is shared by the class, so the subscription lasts for one fight and is dropped in
    // FightCompleted.
    _fightEnded = ZanFight::FightEnded().Add([this, life = LifeTokenOf()](ZanFight& ended) {
        if (life->alive) FightCompleted(ended);
    });
}

void ZanLevelManager::FightCompleted(ZanFight& fight) {
    _fightEnded.Disconnect();
    if (!fight.Success()) {
        if (FailSignal().ListenerCount() == 0) Log::Warning("No fail screen is connected", &Object());
        FailSignal()();
        return;
    }
    if (_currentLevel) _currentLevel->CurrentFightCompleted();
    const int coins = fight.CurrentReward().Coins;
    Log::Info("Fight won at level index " + std::to_string(_currentLevelIndex) + ": " + std::to_string(coins) +
                  " coins",
              &Object());
    // The level won, its coins and whatever the win screen's listeners keep
    // (a beaten kind queued for unlocking) are saved as one change: a quit or
    // a kill before the screen shows keeps all of them or none.
    SavedChange change;
    _lastCompletedLevel.SetValue(_currentLevelIndex);
    if (WinSignal().ListenerCount() == 0) Log::Warning("No win screen is connected", &Object());
    WinSignal()(fight);
    // After the request, as when the screen paid them: the win sounds
    // before the coins.
    ZanPlayerData::GiveMoney(coins);
}

void ZanLevelManager::RestartFight() {
    LoadLevel(_currentLevelIndex, _currentFight);
    StartFight(_currentFight);
}

void ZanLevelManager::RestartLevel() {
    // The index is unchanged, so fights already won stay won, though play returns to fight 0.
    LoadLevel(_currentLevelIndex, 0);
    RaiseShowIntroScreen();
}

void ZanLevelManager::NextLevel() {
    LoadLevel(engine::SaturatingAdd(_currentLevelIndex, 1), 0);
    RaiseShowIntroScreen();
}

std::string ZanLevelManager::RoundNumeral(int round) {
    if (round < 1 || round > 3999) return std::to_string(round);
    static const std::pair<int, const char*> numerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"},
                                                           {100, "C"},  {90, "XC"},  {50, "L"},  {40, "XL"},
                                                           {10, "X"},   {9, "IX"},   {5, "V"},   {4, "IV"},
                                                           {1, "I"}};
    std::string out;
    for (auto [value, text] : numerals)
        for (; round >= value; round -= value) out += text;
    return out;
}

engine::LocalText ZanLevelManager::LevelTitleAt(int index) const {
    const int count = static_cast<int>(_levelRotation.size());
    if (count == 0) return {};
    const int entry = ((index % count) + count) % count;
    const Level* level = _levelRotation[entry].get();
    if (!level) return {};
    // Index / count rounded down, also for the (unplayed) negative indices.
    const int round = (index - entry) / count + 1;
    if (round <= 1) return level->Title();
    return engine::LocalText(_roundNameKey,
                             {engine::TextArg::Of(level->Title()), engine::TextArg::Literal(RoundNumeral(round))});
}

void RegisterZanLevelManagerTypes() {
    engine::RegisterComponent<ZanLevelManager>("ZanLevelManager")
        .Field("_levelRotation", &ZanLevelManager::_levelRotation)
        .Field("_fightManager", &ZanLevelManager::_fightManager)
        .Field("_roundNameKey", &ZanLevelManager::_roundNameKey);
}
