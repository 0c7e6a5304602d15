// The soak: the autoplay bot plays many fights headless in one run, and the
// run must log no error line, keep its memory flat (the resident size at the
// end within 5 % of the size once a tenth of the fights are played) and keep
// the coin ledger exact: the saved coins = the coins at the start + what the
// won fights paid - what was spent.
//
// Fights: ZAN_SOAK_FIGHTS; without it the test is skipped (the long form
// plays 10,000 fights, see README).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"
#include "tests/app/ChildProcess.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using app::Clock;

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Figures of the run, gathered line by line from its log.
struct SoakLog {
    int fightsEnded = 0;
    int errorLines = 0;
    std::vector<std::string> firstErrors;
    std::string summary, ledger;
    std::string pending;  // an unfinished last line

    void Take(const std::string& chunk) {
        pending += chunk;
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = pending.substr(start, end - start);
            if (line.find("[error]") != std::string::npos) {
                ++errorLines;
                if (firstErrors.size() < 5) firstErrors.push_back(line);
            }
            if (line.find("] Autoplay: fight ") != std::string::npos) ++fightsEnded;
            if (line.find("] Autoplay: ") != std::string::npos && line.find(" fights, ") != std::string::npos)
                summary = line;
            if (line.find("] Coin ledger: ") != std::string::npos) ledger = line;
        }
        pending.erase(0, start);
    }
};

TEST(SoakTest, ManyAutoplayedFightsLogNoErrorKeepMemoryFlatAndTheCoinLedgerExact) {
    const char* setting = std::getenv("ZAN_SOAK_FIGHTS");
    const int fights = setting ? std::atoi(setting) : 0;
    if (fights <= 0) GTEST_SKIP() << "set ZAN_SOAK_FIGHTS to the number of fights (the long form plays 10000)";

    TempDir dir;
    const std::string data = dir.Path() + "/data";
    const auto started = Clock::now();
    app::Child game = app::Launch({ZAN_EXECUTABLE, "--headless", "--data-dir", data, "--autoplay", std::to_string(fights)});
    ASSERT_GT(game.pid, 0);

    SoakLog log;
    const int warmUp = std::max(1, fights / 10);
    long baseline = -1, peak = 0, last = -1;
    std::string trace;  // resident size at each tenth of the fights
    int sampledAt = -1;
    bool ended = false;
    while (!ended) {
        ended = game.ReadUntil(Clock::now() + std::chrono::milliseconds(500));
        log.Take(game.output);
        game.output.clear();
        if (log.fightsEnded != sampledAt && !ended) {
            sampledAt = log.fightsEnded;
            const long rss = ResidentKilobytes(game.pid);
            if (rss > 0) {
                last = rss;
                if (log.fightsEnded >= warmUp && baseline < 0) baseline = rss;
                if (baseline > 0) peak = std::max(peak, rss);
                if (log.fightsEnded * 10 / fights > static_cast<int>(std::count(trace.begin(), trace.end(), ' ')))
                    trace.append(" ").append(std::to_string(log.fightsEnded)).append(":").append(std::to_string(rss));
            }
        }
    }
    const int status = game.Reap();
    log.Take(game.output + "\n");
    const double minutes = std::chrono::duration<double>(Clock::now() - started).count() / 60;

    std::printf("Soak: %d fights ended in %.1f min, %d error lines; resident memory %ld KB after %d fights, "
                "peak %ld KB after that, %ld KB at the end\n  fights:KB%s\n  %s\n  %s\n",
                log.fightsEnded, minutes, log.errorLines, baseline, warmUp, peak, last, trace.c_str(),
                log.summary.c_str(), log.ledger.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(log.fightsEnded, fights);
    EXPECT_EQ(log.errorLines, 0) << (log.firstErrors.empty() ? "" : log.firstErrors.front());
    ASSERT_GT(baseline, 0) << "no memory sample after the warm-up";
    EXPECT_LE(last, baseline * 1.05) << "memory grew by more than 5 %";

    long long start = -1, paid = -1, spent = -1, over = -1;
    const std::size_t at = log.ledger.find("Coin ledger: ");
    ASSERT_NE(at, std::string::npos) << "no coin ledger line";
    ASSERT_EQ(std::sscanf(log.ledger.c_str() + at, "Coin ledger: %lld at start, %lld paid by won fights, %lld spent, %lld over the limit",
                          &start, &paid, &spent, &over),
              4)
        << log.ledger;
    EXPECT_EQ(start, 200) << "a new player's coins";
    const std::string saved = app::ReadFile(data + "/save3/money");
    ASSERT_FALSE(saved.empty()) << "no saved coins";
    EXPECT_EQ(std::stoll(saved), start + paid - spent - over) << "saved coins against the ledger";
}

}  // namespace
}  // namespace zan::testing
