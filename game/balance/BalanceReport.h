#pragma once
// BalanceReport: what many autoplay runs say about the game's difficulty.
//
// A run is read from its log: each "Autoplay: fight N won|lost, level L,
// C coins, S s played" line is one fight (C: coins earned so far, S: seconds
// of play so far), and the closing "Autoplay: N fights, W won, L lost,
// C coins earned, ..." line gives the run's final coins. The coins between
// one fight's line and the next were paid for the first of the two.
//
// Runs are grouped by (upgrades bought or not, skill); per group and level
// index the report gives the win rate, the coins a won fight paid and the
// minutes of play until the level was first fought (the median over the runs
// that got there, and how many did).
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct BalanceFight {
    bool won = false;
    int level = 0;
    long long coinsSoFar = 0;
    double secondsSoFar = 0;
};

struct BalanceRun {
    bool upgrades = true;
    double skill = 1;
    int seed = 0;
    std::vector<BalanceFight> fights;
    long long finalCoins = 0;
    bool complete = false;  // the closing summary line was found

    // Reads the fight and summary lines of a log; other lines are skipped.
    static BalanceRun FromLog(std::istream& log, bool upgrades, double skill, int seed);
};

struct BalanceLevelRow {
    int level = 0;
    int fights = 0, won = 0;
    double coinsPerWin = 0;             // mean
    std::optional<double> minutesToReach;  // median over the runs that reached it
    int runsReached = 0;
    double WinRate() const { return fights ? static_cast<double>(won) / fights : 0; }
};

struct BalanceGroup {
    bool upgrades = true;
    double skill = 1;
    int runs = 0;
    std::vector<BalanceLevelRow> levels;  // by level index, from 0
    std::string Label() const;            // "skill 0.5, upgrades" / "skill 0.5, no upgrades"
};

class BalanceReport {
public:
    void Add(const BalanceRun& run);
    // Groups in order: without upgrades first, then with; by skill.
    std::vector<BalanceGroup> Groups() const;

    void WriteMarkdown(std::ostream& out) const;
    // One row per group and level: upgrades,skill,level,fights,won,win_rate,
    // coins_per_win,minutes_to_reach,runs_reached.
    void WriteCsv(std::ostream& out) const;

private:
    std::map<std::pair<bool, double>, std::vector<BalanceRun>> _runs;
};
