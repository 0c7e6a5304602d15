// The game executable. By default it starts the game (the loader scene, then
// the game scene); `--demo` shows the engine demo instead, and
// `--autoplay N` lets a bot play N fights (see game/autoplay/Autoplay.h),
// then prints its summary and exits: 0, or 1 when an error line was logged.
// `--autoplay-no-upgrades` keeps the bot out of the Bootcamp.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Demo.h"
#include "game/autoplay/Autoplay.h"
#include "game/launch/GameLaunch.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/runner/Runner.h"

namespace {

constexpr const char* kAutoplay = "--autoplay";

// The number after --autoplay; nullopt without the option. Throws a message
// for a missing or bad number.
std::optional<int> AutoplayFights(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != kAutoplay) continue;
        const std::string value = i + 1 < args.size() ? args[i + 1] : "";
        char* end = nullptr;
        const long n = value.empty() ? 0 : std::strtol(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || n <= 0 || n > 1000000)
            throw std::string("--autoplay needs a positive number of fights");
        return static_cast<int>(n);
    }
    return std::nullopt;
}

void RemoveAutoplay(std::vector<std::string>& rest) {
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (rest[i] == kAutoplay) {
            rest.erase(rest.begin() + static_cast<long>(i), rest.begin() + static_cast<long>(std::min(i + 2, rest.size())));
            return;
        }
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<int> fights;
    try {
        fights = AutoplayFights(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::string& problem) {
        engine::Log::Error("Bad command line: " + problem);
        return engine::Runner::ExitUsage;
    }

    std::shared_ptr<Autoplay> autoplay;
    int exitCode = engine::Runner::Main(argc, argv, [&](engine::RunContext& ctx) {
        const bool demo = ctx.options.TakeFlag("--demo");
        const bool noUpgrades = ctx.options.TakeFlag("--autoplay-no-upgrades");
        if (noUpgrades && !fights) engine::Log::Warning("--autoplay-no-upgrades without --autoplay: ignored");
        RemoveAutoplay(ctx.options.rest);
        for (const auto& option : ctx.options.rest) engine::Log::Warning("Unknown option ignored: " + option);
        if (demo) {
            if (fights) engine::Log::Warning("--autoplay plays the game, not the demo: ignored");
            LoadDemo(ctx);
            return;
        }
        if (fights && !ctx.options.scriptPath.empty())
            throw std::runtime_error("--autoplay and --script both drive the controls; use one of them");
        GameLaunch::Start(ctx.engine);
        if (fights) {
            Autoplay::Options options;
            options.upgrades = !noUpgrades;
            autoplay = std::make_shared<Autoplay>(*fights, options);
            ctx.engine.GetInput().AddSource(autoplay);
        }
    });

    if (autoplay) {
        if (!autoplay->Finished())
            engine::Log::Error("Autoplay: the run ended after " + std::to_string(autoplay->Result().fights) + " of " +
                               std::to_string(*fights) + " fights");
        if (autoplay->ErrorLines() > 0 && exitCode == engine::Runner::ExitOk) exitCode = engine::Runner::ExitFailed;
    }
    return exitCode;
}
