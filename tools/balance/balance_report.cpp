// zan_balance: writes the balance report of autoplay runs.
//
//   zan_balance OUT_DIR RUN...     RUN = UPGRADES:SKILL:SEED:LOG
//
// UPGRADES is 1 or 0 (whether the run bought upgrades), LOG the run's
// zan.log. Writes OUT_DIR/balance.md, balance.csv and balance.png; a run
// whose log lacks the closing summary is counted and named on stderr.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "game/balance/BalancePlot.h"
#include "game/balance/BalanceReport.h"

namespace {

// Splits at the first three colons, so the log path may itself contain colons. For "1:0.5:7:x.log"
// they stand at 1, 5 and 7: upgrades "1", skill 0.5, seed 7, path "x.log". Returns false on a
// malformed argument or an unreadable log.
bool ParseRun(const std::string& arg, BalanceReport& report, int& incomplete) {
    const std::size_t a = arg.find(':'), b = arg.find(':', a + 1), c = arg.find(':', b + 1);
    if (a == std::string::npos || b == std::string::npos || c == std::string::npos) return false;
    const std::string upgrades = arg.substr(0, a);
    if (upgrades != "0" && upgrades != "1") return false;
    char* end = nullptr;
    const double skill = std::strtod(arg.c_str() + a + 1, &end);
    // The number must stop right at the next colon, which rejects text such as "0.5x".
    if (end != arg.c_str() + b) return false;
    const long seed = std::strtol(arg.c_str() + b + 1, &end, 10);
    if (end != arg.c_str() + c) return false;
    const std::string path = arg.substr(c + 1);
    std::ifstream log(path);
    if (!log) {
        std::cerr << "zan_balance: cannot read " << path << "\n";
        return false;
    }
    BalanceRun run = BalanceRun::FromLog(log, upgrades == "1", skill, static_cast<int>(seed));
    // An unfinished run is still added to the report; the count affects the heading and the exit
    // code.
    if (!run.complete) {
        ++incomplete;
        std::cerr << "zan_balance: " << path << " has no autoplay summary (the run did not finish)\n";
    }
    report.Add(run);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: zan_balance OUT_DIR UPGRADES:SKILL:SEED:LOG...\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    // A failure is not reported here; it shows when the files below cannot be written.
    std::filesystem::create_directories(out, error);
    BalanceReport report;
    int incomplete = 0;
    for (int i = 2; i < argc; ++i)
        if (!ParseRun(argv[i], report, incomplete)) {
            // Stops at the first bad run, before any report file is opened, so an existing report
            // stays as it was.
            std::cerr << "zan_balance: bad run " << argv[i] << " (UPGRADES:SKILL:SEED:LOG)\n";
            return 2;
        }
    std::ofstream md(out / "balance.md"), csv(out / "balance.csv");
    md << "# Balance report\n\n" << argc - 2 << " autoplay runs";
    if (incomplete) md << " (" << incomplete << " did not finish)";
    md << ". Minutes are of play (simulated game time), the median over the runs that reached the level.\n\n";
    report.WriteMarkdown(md);
    report.WriteCsv(csv);
    // Left to right: the picture is drawn only if both text streams are still good.
    if (!md || !csv || !engine::WritePng(BalancePlot::Draw(report.Groups()), (out / "balance.png").string())) {
        std::cerr << "zan_balance: cannot write the report to " << out << "\n";
        return 1;
    }
    std::cout << "Balance report: " << (out / "balance.md").string() << ", balance.csv, balance.png\n";
    // Unfinished runs give 1 even though the report was written; 2 is kept for bad arguments.
    return incomplete ? 1 : 0;
}
