/*
 * Turns autoplay logs into difficulty figures per level. Each log is parsed into one run of
 * fights, runs are collected under their upgrades flag and skill, and the grouping step works out
 * the rows afresh from the stored runs whenever a table is written. Both writers therefore show
 * the same figures and differ only in layout and rounding.
 */
#include "game/balance/BalanceReport.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>

namespace {

// Log lines carry a level tag ("[info] ") before the text.
std::size_t TextStart(const std::string& line, const char* text) { return line.find(text); }

// Needs at least one value, since with none n / 2 - 1 would wrap around; Groups() checks this
// before calling. An even count averages the middle two: 60, 120, 300 and 600 give (120 + 300) / 2
// = 210.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A text longer than 31 characters is cut off by snprintf, not written past the buffer.
std::string Fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

}  // namespace

BalanceRun BalanceRun::FromLog(std::istream& log, bool upgrades, double skill, int seed) {
    BalanceRun run;
    run.upgrades = upgrades;
    run.skill = skill;
    run.seed = seed;
    std::string line;
    while (std::getline(log, line)) {
        // Fight lines are tested first because the shorter "Autoplay: " of the next branch matches
        // them too.
        if (std::size_t at = TextStart(line, "Autoplay: fight "); at != std::string::npos) {
            int number = 0, level = 0;
            long long coins = 0;
            long seconds = 0;
            // Seven letters at most, as the scan's %7[a-z] allows, plus the terminating zero.
            char result[8] = {};
            if (std::sscanf(line.c_str() + at, "Autoplay: fight %d %7[a-z], level %d, %lld coins, %ld s played", &number,
                            result, &level, &coins, &seconds) == 5)
                run.fights.push_back({std::string(result) == "won", level, coins, static_cast<double>(seconds)});
        } else if (std::size_t at2 = TextStart(line, "Autoplay: "); at2 != std::string::npos) {
            // Other "Autoplay: " lines also get here; they yield fewer than four values and leave
            // the run unchanged.
            int fights = 0, won = 0, lost = 0;
            long long coins = 0;
            if (std::sscanf(line.c_str() + at2, "Autoplay: %d fights, %d won, %d lost, %lld coins earned", &fights, &won,
                            &lost, &coins) == 4) {
                run.finalCoins = coins;
                run.complete = true;
            }
        }
    }
    return run;
}

std::string BalanceGroup::Label() const {
    return "skill " + Fixed(skill, 2) + (upgrades ? ", upgrades" : ", no upgrades");
}

// Skills are matched as exact doubles: 0.5 and 0.501 form two groups, though both labels read
// "skill 0.50".
void BalanceReport::Add(const BalanceRun& run) { _runs[{run.upgrades, run.skill}].push_back(run); }

std::vector<BalanceGroup> BalanceReport::Groups() const {
    std::vector<BalanceGroup> groups;
    for (const auto& [key, runs] : _runs) {
        BalanceGroup group;
        group.upgrades = key.first;
        group.skill = key.second;
        group.runs = static_cast<int>(runs.size());
        struct Sums {
            int fights = 0, won = 0;
            double coins = 0;
            std::vector<double> reachedAt;
        };
        // Indexed by level and grown on demand, so a level that was passed over still gets a row,
        // with zero fights.
        std::vector<Sums> sums;
        for (const BalanceRun& run : runs) {
            // Kept per run, so a level retried after a loss adds only one time to the median.
            std::vector<bool> reached;
            for (std::size_t i = 0; i < run.fights.size(); ++i) {
                const BalanceFight& fight = run.fights[i];
                // A negative level cannot be an index. The fight stays in the list, so its coins
                // and seconds still serve the fights next to it.
                if (fight.level < 0) continue;
                const auto level = static_cast<std::size_t>(fight.level);
                if (sums.size() <= level) sums.resize(level + 1);
                if (reached.size() <= level) reached.resize(level + 1, false);
                // Taken after the resize, which may move the elements.
                Sums& s = sums[level];
                ++s.fights;
                if (!reached[level]) {
                    reached[level] = true;
                    // The level was first fought when the fight before it ended.
                    s.reachedAt.push_back(i ? run.fights[i - 1].secondsSoFar : 0);
                }
                if (!fight.won) continue;
                ++s.won;
                // A fight's line shows the coins before its own reward, so the reward is the rise
                // up to the next line: 100 here and 150 on the next make 50. The last fight uses
                // the closing total, or adds 0 when the log has none.
                const long long after = i + 1 < run.fights.size() ? run.fights[i + 1].coinsSoFar
                                  : run.complete            ? run.finalCoins
                                                            : fight.coinsSoFar;
                s.coins += static_cast<double>(after - fight.coinsSoFar);
            }
        }
        for (std::size_t level = 0; level < sums.size(); ++level) {
            const Sums& s = sums[level];
            BalanceLevelRow row;
            row.level = static_cast<int>(level);
            row.fights = s.fights;
            row.won = s.won;
            row.coinsPerWin = s.won ? s.coins / s.won : 0;
            row.runsReached = static_cast<int>(s.reachedAt.size());
            // Seconds become minutes here. With no times the value stays unset, which the tables
            // show as "-" and the CSV as an empty field.
            if (!s.reachedAt.empty()) row.minutesToReach = Median(s.reachedAt) / 60;
            group.levels.push_back(row);
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

void BalanceReport::WriteMarkdown(std::ostream& out) const {
    for (const BalanceGroup& group : Groups()) {
        out << "## " << group.Label() << " (" << group.runs << " runs)\n\n"
            << "| level index | fights | won | win rate | coins per win | minutes to reach | runs reached |\n"
            << "|---:|---:|---:|---:|---:|---:|---:|\n";
        for (const BalanceLevelRow& row : group.levels)
            out << "| " << row.level << " | " << row.fights << " | " << row.won << " | " << Fixed(row.WinRate() * 100, 0)
                << " % | " << Fixed(row.coinsPerWin, 0) << " | "
                << (row.minutesToReach ? Fixed(*row.minutesToReach, 1) : std::string("-")) << " | "
                << row.runsReached << " |\n";
        out << "\n";
    }
}

void BalanceReport::WriteCsv(std::ostream& out) const {
    out << "upgrades,skill,level,fights,won,win_rate,coins_per_win,minutes_to_reach,runs_reached\n";
    for (const BalanceGroup& group : Groups())
        for (const BalanceLevelRow& row : group.levels)
            out << (group.upgrades ? 1 : 0) << "," << Fixed(group.skill, 2) << "," << row.level << "," << row.fights
                << "," << row.won << "," << Fixed(row.WinRate(), 3) << "," << Fixed(row.coinsPerWin, 1) << ","
                << (row.minutesToReach ? Fixed(*row.minutesToReach, 2) : std::string()) << "," << row.runsReached
                << "\n";
}
