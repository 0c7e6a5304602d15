// The game executable. For now it shows the engine demo; `--demo` keeps
// asking for it once the game takes over the default start.
#include "app/Demo.h"
#include "platform/core/Log.h"
#include "platform/runner/Runner.h"

int main(int argc, char** argv) {
    return engine::Runner::Main(argc, argv, [](engine::RunContext& ctx) {
        ctx.options.TakeFlag("--demo");
        for (const auto& option : ctx.options.rest) engine::Log::Warning("Unknown option ignored: " + option);
        LoadDemo(ctx);
    });
}
