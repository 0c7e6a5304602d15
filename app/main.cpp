// The game executable. By default it starts the game (the loader scene with
// its splash clip, then the game scene; `--skip-splash` goes straight to the
// game scene); `--demo` shows the engine demo instead, and
// `--autoplay N` lets a bot play N fights (see game/autoplay/Autoplay.h),
// then prints its summary and exits: 0, or 1 when an error line was logged.
// `--autoplay-no-upgrades` keeps the bot out of the Bootcamp;
// `--autoplay-skill 0..1` and `--seed N` set how well it plays and the
// draws of its reactions and mistakes. `--record FILE` and `--replay FILE`
// write and play back replays of a run (platform/runner/Runner.h); a replay
// brings its own inputs, so the bot stays out of it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "app/Demo.h"
#include "debug/SROptions.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/CoinLedger.h"
#include "app/composition/GameTypes.h"
#include "app/composition/ServiceSavedKeys.h"
#include "game/launch/GameLaunch.h"
#include "game/replay/GameReplayChecks.h"
#include "framework/lite/BuildNumberContainer.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/runner/Runner.h"

namespace {

constexpr const char* kAutoplay = "--autoplay";
constexpr const char* kSkill = "--autoplay-skill";
constexpr const char* kNoUpgrades = "--autoplay-no-upgrades";

// The value after `name`; nullopt without the option. Throws a message
// naming the option when the value is missing or not a number in
// [low, high] (whole when `whole`).
std::optional<double> NumberOption(const std::vector<std::string>& args, const char* name, double low, double high,
                                   bool whole, const std::string& what) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) continue;
        const std::string value = i + 1 < args.size() ? args[i + 1] : "";
        char* end = nullptr;
        const double n = value.empty() ? 0 : std::strtod(value.c_str(), &end);
        if (value.empty() || *end != '\0' || !(n >= low && n <= high) || (whole && n != static_cast<long>(n)))
            throw std::string(name) + " needs " + what;
        return n;
    }
    return std::nullopt;
}

void RemoveOption(std::vector<std::string>& rest, const char* name) {
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (rest[i] == name) {
            rest.erase(rest.begin() + static_cast<long>(i), rest.begin() + static_cast<long>(std::min(i + 2, rest.size())));
            return;
        }
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<int> fights;
    std::optional<double> skill;
    bool seedGiven = false;
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (auto n = NumberOption(args, kAutoplay, 1, 1000000, true, "a positive number of fights")) fights = int(*n);
        skill = NumberOption(args, kSkill, 0, 1, false, "a skill from 0 to 1");
        seedGiven = std::find(args.begin(), args.end(), "--seed") != args.end();
    } catch (const std::string& problem) {
        engine::Log::Error("Bad command line: " + problem);
        return engine::Runner::ExitUsage;
    }

    // Before any document loads: the scenes name types of every module.
    RegisterGameTypes();
    NameServiceSavedKeys();
    RegisterAppTypes();

    std::shared_ptr<Autoplay> autoplay;
    std::optional<CoinLedger> ledger;
    GameReplayChecks::Connections checks;
    engine::ReplaySettings replays;
    replays.buildNumber = [] { return Halvorn::Lite::Utils::BuildNumberContainer::GetOrCreateInstance()->BuildNumber(); };
    replays.startFiles = GameReplayChecks::StartFiles();
    replays.endFiles = GameReplayChecks::EndFiles();
    int exitCode = engine::Runner::Main(argc, argv, [&](engine::RunContext& ctx) {
        if (ctx.replaying && fights) {
            engine::Log::Warning("--autoplay is ignored: a replay plays its recorded inputs");
            fights.reset();
        }
        const bool demo = ctx.options.TakeFlag("--demo");
        const bool skipSplash = ctx.options.TakeFlag(GameLaunch::SkipSplashOption);
        if (ctx.replaying) {
            // The recorded run's bot played through its inputs, which the replay brings.
            ctx.options.TakeFlag(kNoUpgrades);
            for (const char* name : {kAutoplay, kSkill}) RemoveOption(ctx.options.rest, name);
        }
        const bool noUpgrades = ctx.options.TakeFlag(kNoUpgrades);
        if (noUpgrades && !fights) engine::Log::Warning("--autoplay-no-upgrades without --autoplay: ignored");
        if ((skill || seedGiven) && !fights && !ctx.replaying)
            engine::Log::Warning("--autoplay-skill and --seed without --autoplay: ignored");
        for (const char* name : {kAutoplay, kSkill}) RemoveOption(ctx.options.rest, name);
        for (const auto& option : ctx.options.rest) engine::Log::Warning("Unknown option ignored: " + option);
        checks = GameReplayChecks::Connect();
        if (demo) {
            if (fights) engine::Log::Warning("--autoplay plays the game, not the demo: ignored");
            LoadDemo(ctx);
            return;
        }
        if (fights && !ctx.options.scriptPath.empty())
            throw std::runtime_error("--autoplay and --script both drive the controls; use one of them");
        GameLaunch::Start(ctx.engine, skipSplash);
        SROptions::OnStartup();  // after the first scene has loaded
        if (fights) {
            Autoplay::Options options;
            options.upgrades = !noUpgrades;
            if (skill) options.skill = *skill;
            options.seed = ctx.options.seed;
            autoplay = std::make_shared<Autoplay>(*fights, options);
            ctx.engine.GetInput().AddSource(autoplay);
            ledger.emplace();
        }
    }, replays);

    if (autoplay) {
        if (!autoplay->Finished())
            engine::Log::Error("Autoplay: the run ended after " + std::to_string(autoplay->Result().fights) + " of " +
                               std::to_string(*fights) + " fights");
        engine::Log::Info(ledger->Line());
        if (autoplay->ErrorLines() > 0 && exitCode == engine::Runner::ExitOk) exitCode = engine::Runner::ExitFailed;
    }
    return exitCode;
}
