#include "game/autoplay/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "game/flow/MonsterCatalog.h"
#include "game/flow/ZanGameControls.h"
#include "game/flow/ZanLevelManager.h"
#include "game/flow/ZanPlayerData.h"
#include "game/summoning/ZanSummonUI.h"
#include "game/tutorial/ZanTutorialUI.h"
#include "game/ui/ZanMonsterStatDisplay.h"
#include "game/ui/ZanUnlockUI.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UI.h"
#include "services/ads/AdManager.h"

namespace {

engine::Selectable* Ready(const std::string& name) {
    engine::Selectable* s = engine::UI::FindSelectable(name);
    return s && s->IsInteractable() ? s : nullptr;
}

// Ready, and a tap at its centre would land on it (nothing covers it, it is
// not scaled away or sliding past).
engine::Selectable* Reachable(const std::string& name) {
    engine::Selectable* s = Ready(name);
    if (!s) return nullptr;
    engine::Graphic* hit = engine::UI::Raycast(engine::UI::ScreenCentre(*s));
    return hit && (&hit->Object() == &s->Object() || hit->Object().IsDescendantOf(s->Object())) ? s : nullptr;
}

// The owned monster with the highest level (catalog order among equals):
// the one the bot summons; null when the player owns none.
const ZanMonster* SummonedMonster() {
    const MonsterCatalog* catalog = ZanGameControls::MonsterCatalog();
    if (!catalog) return nullptr;
    const ZanMonster* best = nullptr;
    int bestLevel = -1;
    for (const engine::TemplateRef& t : catalog->monsters) {
        const ZanMonster* monster = ZanMonster::OfTemplate(t);
        if (!monster || monster->Pattern().empty() || !ZanPlayerData::IsMonsterUnlocked(*monster)) continue;
        const int level = ZanPlayerData::GetMonsterLevel(*monster);
        if (level > bestLevel) {
            bestLevel = level;
            best = monster;
        }
    }
    return best;
}

std::string OwnedPattern() {
    const ZanMonster* m = SummonedMonster();
    return m ? m->Pattern() : std::string();
}

// What the bot buys next on a visit of the Bootcamp, by the roster's own
// rule (ZanMonsterStatDisplay::OfferFor): the coins are spread over the kinds
// the player owns, the lowest level first (catalog order among equals); a
// level the coins buy comes before an advertisement's top-up, which is taken
// whenever the roster offers one.
struct Purchase {
    const ZanMonster* monster = nullptr;
    bool advertisement = false;
};

Purchase NextPurchase(float adShare) {
    Purchase out;
    const MonsterCatalog* catalog = ZanGameControls::MonsterCatalog();
    if (!catalog) return out;
    int bestLevel = 0;
    for (const bool advertisement : {false, true}) {
        // An ad's offer counts only once an ad is ready (the button says it is loading before).
        if (advertisement && !AdManager::RewardedAvailable()) break;
        for (const engine::TemplateRef& t : catalog->monsters) {
            const ZanMonster* monster = ZanMonster::OfTemplate(t);
            if (!monster || monster->Pattern().empty() || !ZanPlayerData::IsMonsterUnlocked(*monster)) continue;
            const ZanMonsterLevel* table = monster->PlayerLevels().get();
            if (!table) continue;
            const int level = ZanPlayerData::GetMonsterLevel(*monster);
            using Offer = ZanMonsterStatDisplay::UpgradeOffer;
            const Offer offer = ZanMonsterStatDisplay::OfferFor(*table, level, ZanPlayerData::Money(), adShare);
            if (offer != (advertisement ? Offer::Advertisement : Offer::Coins)) continue;
            if (!out.monster || level < bestLevel) {
                out = {monster, advertisement};
                bestLevel = level;
            }
        }
        if (out.monster) return out;
    }
    return out;
}

// ", 612.4 s simulated in 0.31 s (1975× real time)".
std::string SpeedText(double simulated, double wall) {
    char buffer[128];
    const double speed = wall > 0 ? simulated / wall : 0;
    std::snprintf(buffer, sizeof buffer, ", %.1f s simulated in %.2f s (%.0f\u00d7 real time)", simulated, wall, speed);
    return buffer;
}

}  // namespace

struct Autoplay::ErrorCounter : engine::LogSink {
    int count = 0;
    void Write(const engine::LogLine& line) override {
        if (line.level == engine::LogLevel::Error) ++count;
    }
};

Autoplay::Autoplay(int fights) : Autoplay(fights, Options{}) {}

Autoplay::Autoplay(int fights, Options options)
    : _target(fights), _options(options), _dice(options.seed), _errors(std::make_shared<ErrorCounter>()) {
    _options.skill = std::clamp(_options.skill, 0.0, 1.0);
    engine::Log::AddSink(_errors);
    _moneyChanged = ZanPlayerData::MoneyChanged().Add([this](int, int change) {
        if (!_finished && _started && change > 0) _summary.coinsEarned += change;
    });
    _fightEnded = ZanFight::FightEnded().Add([this](ZanFight& fight) {
        if (_finished) return;
        ++_summary.fights;
        ++(fight.Success() ? _summary.won : _summary.lost);
        _lastProgress = engine::Engine::Current().RealTime();
        // The balance report reads these lines: the level index fought, the
        // coins earned so far and the seconds played so far.
        engine::Log::Info("Autoplay: fight " + std::to_string(_summary.fights) + (fight.Success() ? " won" : " lost") +
                          ", level " + std::to_string(_fightLevel) + ", " + std::to_string(_summary.coinsEarned) +
                          " coins, " + std::to_string(static_cast<long>(_lastProgress)) + " s played");
    });
}

Autoplay::~Autoplay() { engine::Log::RemoveSink(_errors); }

int Autoplay::ErrorLines() const { return _errors->count; }

std::string Autoplay::SummaryLine() const {
    const std::vector<std::string> figures = {
        std::to_string(_summary.fights) + " fights",
        std::to_string(_summary.won) + " won",
        std::to_string(_summary.lost) + " lost",
        std::to_string(_summary.coinsEarned) + " coins earned",
        std::to_string(_summary.upgrades) + " upgrades",
        std::to_string(_summary.unlocks) + " unlocks",
        "level " + std::to_string(_summary.levelReached) + " reached",
    };
    std::string line = "Autoplay: ";
    for (std::size_t i = 0; i < figures.size(); ++i) line += (i ? ", " : "") + figures[i];
    return line + SpeedText(_summary.simulatedSeconds, _summary.wallSeconds);
}

void Autoplay::Finish(const std::string& reason) {
    CheckPurchases();
    _finished = true;
    _summary.levelReached = std::max(0, ZanGameControls::LastCompletedLevel() + 1);
    _summary.simulatedSeconds = engine::Engine::Current().RealTime() - _simulatedAtStart;
    _summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallAtStart).count();
    if (!reason.empty()) engine::Log::Error("Autoplay stopped: " + reason);
    _summary.errorLines = _errors->count;
    engine::Log::Info(SummaryLine());
    engine::Engine::Current().Quit();
}

bool Autoplay::TapControl(engine::Input& input, const std::string& name) {
    engine::Selectable* s = Reachable(name);
    if (!s) return false;
    // A control still sliding or scaling in would move away from the finger:
    // tap it once it stood still since the last frame.
    const long frame = engine::Engine::Current().FrameCount();
    const engine::Vec2 centre = engine::UI::ScreenCentre(*s);
    auto [seen, inserted] = _lastSeen.try_emplace(name, Sighting{frame, centre});
    const Sighting before = seen->second;
    seen->second = {frame, centre};
    if (inserted || before.frame != frame - 1 || (before.centre - centre).Length() > 0.5f) return false;
    _pointer = centre;
    _tapTarget = s;
    input.PressPointer(_pointer);
    _hold = Hold::Tap;
    return true;
}

bool Autoplay::PressControl(engine::Input& input, const std::string& name) {
    if (!TapControl(input, name)) return false;
    _hold = Hold::Defend;
    return true;
}

void Autoplay::ReleasePointer(engine::Input& input) {
    input.ReleasePointer(_pointer);
    _hold = Hold::None;
}

bool Autoplay::Summon(engine::Input& input) {
    if (!_panel || !_panel->IsActiveAndEnabled()) _panel = engine::FindComponent<ZanSummonUI>();
    ZanSummonUI* panel = _panel.Get();
    if (!panel || !panel->Shown() || !Ready("SignA")) return false;
    const std::string pattern = OwnedPattern();
    if (pattern.empty()) {
        Finish("the player owns no monster to summon");
        return true;
    }
    const std::string drawn = panel->Sequence();
    if (pattern.compare(0, drawn.size(), drawn) != 0) {
        // Off the pattern (a sign switched on by hand): switch the last one off.
        return TapControl(input, std::string("Sign") + drawn.back());
    }
    if (drawn.size() >= pattern.size()) return false;  // the summon is on its way
    return TapControl(input, std::string("Sign") + pattern[drawn.size()]);
}

bool Autoplay::FollowTutorial(engine::Input& input, std::string& tapped) {
    auto* overlay = engine::FindComponent<ZanTutorialUI>();
    if (!overlay || !overlay->HighlightShown()) return false;
    engine::SceneObject* target = overlay->CurrentTarget();
    if (!target || !Ready(target->Name())) return false;
    tapped = target->Name();
    // The block is held, as the prompt asks; everything else is a tap.
    if (tapped == "DefendButton") return PressControl(input, tapped);
    return TapControl(input, tapped);
}

std::string Autoplay::NextScreenControl() {
    for (const char* name : {"DialogUnlockButton", "DialogUnlockAdButton", "DialogSkipButton"})
        if (Reachable(name)) return name;
    // The roster's share for an ad's top-up, from its stat panel (found once).
    if (!_statPanel) _statPanel = engine::FindComponent<ZanMonsterStatDisplay>(true);
    const float adShare = _statPanel ? _statPanel->_adUpgradeShare : 0.0f;
    if (Reachable("BootcampCloseButton")) {
        const Purchase next = _options.upgrades ? NextPurchase(adShare) : Purchase{};
        if (!next.monster) return "BootcampCloseButton";
        const std::string card = "Card_" + next.monster->Name();
        if (_selectedCard != card) return Reachable(card) ? card : "BootcampCloseButton";
        // A purchase shows in the player data before the next tap is due;
        // one that bought nothing ends the visit rather than repeating.
        if (!_upgrading.empty()) {
            _upgrading.clear();
            return "BootcampCloseButton";
        }
        const char* button = next.advertisement ? "UpgradeAdButton" : "UpgradeCoinButton";
        return Reachable(button) ? button : "BootcampCloseButton";
    }
    _selectedCard.clear();
    if (Reachable("PlayButton") && _options.upgrades && NextPurchase(adShare).monster && Reachable("ShopButton"))
        return "ShopButton";
    for (const char* name : {"NextButton", "RetryButton", "PlayButton"})
        if (Reachable(name)) return name;
    return {};
}

void Autoplay::NoteTap(const std::string& name) {
    if (name.rfind("Card_", 0) == 0) {
        _selectedCard = name;
    } else if ((name == "UpgradeCoinButton" || name == "UpgradeAdButton") && _selectedCard.size() > 5) {
        _upgrading = _selectedCard.substr(5);
        _upgradingFrom = ZanPlayerData::GetMonsterLevel(_upgrading);
    } else if (name == "DialogUnlockButton" || name == "DialogUnlockAdButton") {
        if (auto* dialog = ZanUnlockUI::Instance()) _unlocking = dialog->OfferedName();
    }
}

// Counts the purchases once the player data shows them.
void Autoplay::CheckPurchases() {
    if (!_upgrading.empty() && ZanPlayerData::GetMonsterLevel(_upgrading) != _upgradingFrom) {
        if (ZanPlayerData::GetMonsterLevel(_upgrading) > _upgradingFrom) ++_summary.upgrades;
        _upgrading.clear();
    }
    if (!_unlocking.empty() && ZanPlayerData::GetMonsterLevel(_unlocking) >= 0) {
        ++_summary.unlocks;
        engine::Log::Info("Autoplay: unlocked " + _unlocking);
        _unlocking.clear();
    }
}

double Autoplay::Uniform() { return static_cast<double>(_dice() >> 11) * 0x1.0p-53; }

// About 0.15 s at skill 1 and 0.7 s at skill 0, spread by half either way.
double Autoplay::ReactionDelay() { return (0.15 + 0.55 * (1 - _options.skill)) * (0.5 + Uniform()); }

void Autoplay::Track(Cue& cue, bool shown, double now, double lateness, double missChance) {
    if (!shown) {
        cue = Cue{};
        return;
    }
    if (cue.seen) return;
    cue.seen = true;
    cue.at = now + ReactionDelay() + Uniform() * lateness;
    cue.skipped = Uniform() < missChance;
}

bool Autoplay::Fight(engine::Input& input, ZanFight& fight) {
    auto [player, enemy] = fight.Fighters();
    if (!fight.Active() || !player || !enemy || !Ready("AttackButton")) {
        _attackCue = _blockCue = _specialCue = Cue{};
        return false;
    }
    // The level index played, from the level flow: the enemy's own table
    // level is not it once the player fights a kind of its own (the kind's
    // tables are shared by both copies).
    if (ZanGameControls* controls = ZanGameControls::Instance())
        if (ZanLevelManager* flow = controls->_levelManager.Get()) _fightLevel = flow->CurrentLevelIndex();
    const double now = engine::Engine::Current().RealTime();
    const double clumsiness = 1 - _options.skill;
    // A cue draws its numbers when it appears, so the run depends on the
    // seed and the game alone.
    Track(_blockCue, enemy->AttackingAny(), now, 0, 0.05 + 0.45 * clumsiness);
    Track(_specialCue, player->SpecialAttack().IsAvailable(), now, 3.5 * clumsiness, 0);
    Track(_attackCue, player->NormalAttack().IsAvailable(), now, 0, 0);
    if (enemy->AttackingAny() && !player->AttackingAny() && _blockCue.Due(now))
        return PressControl(input, "DefendButton");
    if (player->AttackingAny()) return false;
    if (_specialCue.Due(now) && TapControl(input, "SpecialButton")) return true;
    if (_attackCue.Due(now)) return TapControl(input, "AttackButton");
    return false;
}

void Autoplay::Poll(engine::Input& input) {
    if (_finished) return;
    const double now = engine::Engine::Current().RealTime();
    if (!_started) {
        _started = true;
        _lastProgress = now;
        _simulatedAtStart = now;
        _wallAtStart = std::chrono::steady_clock::now();
        engine::Log::Info("Autoplay: playing " + std::to_string(_target) + " fights");
    }

    // Looked up again only when gone or switched off: a search of the whole
    // scene each frame costs more than the rest of the bot.
    if (!_fight || !_fight->IsActiveAndEnabled()) _fight = engine::FindComponent<ZanFight>();
    ZanFight* fight = _fight.Get();
    switch (_hold) {
        case Hold::Tap:
            if (engine::UI::PointerTarget() != _tapTarget.Get() && _tapTarget) {
                engine::Graphic* hit = engine::UI::Raycast(_pointer);
                engine::Log::Warning("Autoplay: the tap on " + _tapTarget->Object().Name() + " did not reach it" +
                                     (hit ? "; " + hit->Object().Path() + " is over it" : ""));
            }
            ReleasePointer(input);
            return;
        case Hold::Defend: {
            ZanMonster* enemy = fight ? fight->Fighters().second : nullptr;
            if (!fight || !fight->Active() || !enemy || !enemy->AttackingAny() || !Ready("DefendButton"))
                ReleasePointer(input);
            return;
        }
        case Hold::None:
            break;
    }

    if (_summary.fights >= _target) {
        // The last result is counted; stop once its screen is up (an unlock
        // offer may come over the win screen first).
        for (const char* name : {"NextButton", "RetryButton", "PlayButton", "DialogUnlockButton",
                                 "DialogUnlockAdButton", "DialogSkipButton"})
            if (Ready(name)) {
                Finish("");
                return;
            }
    }
    if (now - _lastProgress > StallSeconds) {
        Finish(_summary.fights >= _target
                   ? "no result screen within " + std::to_string(static_cast<int>(StallSeconds)) + " s"
                   : "no fight ended within " + std::to_string(static_cast<int>(StallSeconds)) + " s");
        return;
    }
    if (_summary.fights >= _target) return;

    CheckPurchases();
    if (Ready("AdCloseButton")) return;  // an advertisement plays to its end
    // Screens animate in and out: like a player, wait until a button has
    // settled, and give a screen time to go after tapping it.
    if (now < _screenTapAllowedAt) return;
    if (std::string name; FollowTutorial(input, name)) {
        NoteTap(name);
        _readySince.clear();
        _screenTapAllowedAt = now + TutorialTapSeconds;
        return;
    }
    if (const std::string name = NextScreenControl(); !name.empty()) {
        auto [it, inserted] = _readySince.try_emplace(name, now);
        if (now - it->second >= ReactionSeconds && TapControl(input, name)) {
            NoteTap(name);
            _readySince.clear();
            _screenTapAllowedAt = now + ScreenLeaveSeconds;
        }
        return;
    }
    _readySince.clear();
    if (Summon(input)) return;
    if (fight) Fight(input, *fight);
}
