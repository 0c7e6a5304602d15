#pragma once
// Autoplay: a bot that plays the game through its named controls, with the
// pointer, the way a player would: it taps "PlayButton" on the intro screen,
// switches on the signs ("SignA", "SignF", "SignI") of the pattern of an
// owned monster (the one with the highest level, the first in catalog order
// among equals), taps "AttackButton" when the player's attack is ready, holds
// "DefendButton" while the enemy's attack is under way, taps "SpecialButton"
// when the special attack is charged, continues with "NextButton" from the
// win screen and retries with "RetryButton" from the fail screen.
// Advertisements play to their end. Like a player, it reacts late and
// errs, the more so the lower its skill (Options::skill, 0..1): each cue in
// a fight (the attack ready, the enemy winding up, the special charged) is
// answered after a reaction delay, some blocks are missed altogether and
// specials go off late. These draws come from Options::seed alone, so one
// seed and skill replay the same run in a headless game. While the first-run tutorial prompts for
// a control, it presses that control first (holding "DefendButton"), so on a
// fresh data folder it plays the tutorial through, the Bootcamp steps
// included, and leaves the Bootcamp with "BootcampCloseButton".
//
// Between levels (on the intro screen) it spends its coins in the Bootcamp
// ("ShopButton"), spread over the kinds it owns: the card ("Card_<Name>") of
// the lowest-level kind whose next level the coins buy, "UpgradeCoinButton",
// and again, as long as one is affordable; then, when the roster offers an
// advertisement's top-up for a kind (ZanMonsterStatDisplay::OfferFor), the
// lowest such kind's "UpgradeAdButton"; then "BootcampCloseButton". It opens
// the Bootcamp only when there is something to buy. Without upgrades
// (Options::upgrades false) it never opens it. A kind offered after a won fight is unlocked with the
// dialog's "DialogUnlockButton" (or "DialogUnlockAdButton", the simulated
// advertisement, when the dialog has no grant).
//
// It is an input source: added to the engine's input, it is polled at the
// start of every frame and feeds one pointer action at a time (a tap goes
// down in one frame and up in the next; a block holds the pointer down).
//
// It counts fights as they end (ZanFight::FightEnded); once `fights` have
// ended and the screen of the last result is up, it logs its summary and
// asks the engine to quit. A stall (no fight ending for StallSeconds of real
// time) is logged as an error and ends the run as well. Error lines logged
// during the run are counted, so the caller can fail the run on them.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Selectable;
}

class ZanFight;
class ZanMonsterStatDisplay;
class ZanSummonUI;

class Autoplay : public engine::InputSource {
public:
    static constexpr double StallSeconds = 240;     // real seconds without a fight ending
    static constexpr double ReactionSeconds = 0.5;  // a screen button is tapped once shown this long
    static constexpr double ScreenLeaveSeconds = 1.0;  // after a screen tap, before the next one
    static constexpr double TutorialTapSeconds = 0.5;  // after pressing what a tutorial prompt shows

    struct Options {
        bool upgrades = true;  // buy upgrades in the Bootcamp between levels
        double skill = 1;      // 0 (slow, misses blocks, late specials) .. 1 (quick, rarely errs)
        std::uint64_t seed = 1;
    };

    struct Summary {
        int fights = 0, won = 0, lost = 0;
        long long coinsEarned = 0;  // coins received (spending not deducted)
        int upgrades = 0, unlocks = 0;
        int levelReached = 0;  // index of the level being played at the end
        int errorLines = 0;
        double simulatedSeconds = 0;  // engine (real-clock) time the run covered
        double wallSeconds = 0;       // what it took on this machine
    };

    explicit Autoplay(int fights);
    Autoplay(int fights, Options options);
    ~Autoplay() override;
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    void Poll(engine::Input& input) override;

    bool Finished() const { return _finished; }
    const Summary& Result() const { return _summary; }
    // Error lines logged since the bot was made (the summary's count is
    // taken when it finishes; this one keeps counting).
    int ErrorLines() const;
    // "Autoplay: 20 fights, 17 won, 3 lost, 1234 coins earned, 4 upgrades,
    // 1 unlocks, level 6 reached, 612.4 s simulated in 0.31 s (1975× real
    // time)": the figures in that order, comma-separated.
    std::string SummaryLine() const;

private:
    enum class Hold { None, Tap, Defend };

    bool TapControl(engine::Input& input, const std::string& name);
    bool PressControl(engine::Input& input, const std::string& name);
    void ReleasePointer(engine::Input& input);
    bool Summon(engine::Input& input);
    // Presses what the tutorial's prompt points at; `tapped` names it.
    bool FollowTutorial(engine::Input& input, std::string& tapped);
    // The screen control to tap next ("" for none): the unlock dialog, the
    // Bootcamp's steps, the intro, win and fail screens.
    std::string NextScreenControl();
    void NoteTap(const std::string& name);
    void CheckPurchases();
    bool Fight(engine::Input& input, ZanFight& fight);
    // A cue in a fight: answered from `at` on, or never when skipped.
    struct Cue {
        bool seen = false, skipped = false;
        double at = 0;
        bool Due(double now) const { return seen && !skipped && now >= at; }
    };
    // Marks the cue seen when `shown` starts, drawing its delay (a reaction
    // plus up to `lateness` s) and whether it is missed; forgets it when
    // `shown` ends.
    void Track(Cue& cue, bool shown, double now, double lateness, double missChance);
    double Uniform();  // [0, 1) from the seeded generator
    double ReactionDelay();
    void Finish(const std::string& reason);

    int _target;
    Options _options;
    Summary _summary;
    std::string _selectedCard;      // the card tapped on this visit of the Bootcamp
    std::string _upgrading;         // kind of the last upgrade tap (coins or advertisement), until its level shows
    int _upgradingFrom = 0;
    std::string _unlocking;         // kind of the last unlock tap, until it is owned
    bool _finished = false;
    bool _started = false;
    double _lastProgress = 0;
    double _simulatedAtStart = 0;
    std::chrono::steady_clock::time_point _wallAtStart{};
    double _screenTapAllowedAt = 0;
    std::map<std::string, double> _readySince;  // screen buttons: shown and interactable since
    std::mt19937_64 _dice;
    Cue _attackCue, _blockCue, _specialCue;
    int _fightLevel = 0;  // level index of the fight under way

    Hold _hold = Hold::None;
    engine::Vec2 _pointer{};
    engine::Ref<engine::Selectable> _tapTarget;  // of the tap in progress
    struct Sighting {
        long frame;
        engine::Vec2 centre;
    };
    std::map<std::string, Sighting> _lastSeen;  // where each control was when last looked for

    engine::Ref<ZanFight> _fight;         // found once, kept while it lives
    engine::Ref<ZanSummonUI> _panel;
    engine::Ref<ZanMonsterStatDisplay> _statPanel;  // the roster's, for its rule of the ad's top-up
    engine::ScopedConnection _fightEnded, _moneyChanged;
    struct ErrorCounter;
    std::shared_ptr<ErrorCounter> _errors;
};
