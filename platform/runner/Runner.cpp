#include "platform/runner/Runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/debugui/DebugOverlay.h"
#include "platform/graphics/WorldRenderer.h"
#include "platform/io/LogFile.h"
#include "platform/io/Storage.h"
#include "platform/render/Image.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Window.h"
#include "platform/runner/ErrorScreen.h"
#include "platform/runner/ScriptRunner.h"
#include "platform/runner/WindowPlacementFile.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UI.h"
#include "platform/ui/Web.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

void SyncScreen(const Renderer& renderer) {
    SizeI s = renderer.OutputSize();
    Screen::SetSize(s.w, s.h);
}

bool WriteScreenshot(RenderContext& ctx, const std::string& path) {
    bool ok = false;
    ctx.CaptureNextFrame([&](const engine::Image& image) {
        if (image.Empty()) {
            Log::Error("No pixels to write to " + path);
            return;
        }
        ok = WritePng(image, path);
    });
    ctx.RenderFrame();
    if (ok) Log::Info("Screenshot written to " + path);
    return ok;
}

// An error that ended the run: in the log (and so in zan.log) and on
// standard error, which a log sink might not reach.
void ReportFatal(const std::string& what, const std::string& message) {
    const std::string line = what + ": " + message;
    Log::Error(line);
    std::fprintf(stderr, "zan: %s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace

int Runner::Main(int argc, const char* const* argv, const Setup& setup) {
    RunOptions options;
    try {
        options = RunOptions::Parse(argc, argv);
    } catch (const RunOptionsError& e) {
        Log::Error(std::string("Bad command line: ") + e.what());
        return ExitUsage;
    }
    return Runner(std::move(options)).Run(setup);
}

int Runner::Run(const Setup& setup) {
    const bool headless = _options.headless;
    if (!_options.dataDir.empty()) Storage::SetPersistentDataPath(_options.dataDir);
    OpenLogFileInDataFolder();

    // Declared so that the engine (and every texture its objects hold) goes
    // first, then the overlay, the render context and the window.
    std::unique_ptr<Window> window;
    NullRenderer nullRenderer;
    std::optional<RenderContext> render;
    std::optional<DebugOverlay> overlay;
    std::shared_ptr<ScriptRunner> script;

    if (!headless) {
        try {
            window = std::make_unique<Window>(WindowPlacementFile::SettingsFor(WindowPlacementFile::Load()));
        } catch (const WindowError& e) {
            Log::Error(std::string("Cannot open the window: ") + e.what() + " (use --headless to run without one)");
            return ExitFailed;
        }
    }
    // Headless runs stay silent; a window opens the audio device when there is one.
    AudioSession audio(headless);
    Renderer& renderer = window ? window->GetRenderer() : static_cast<Renderer&>(nullRenderer);
    render.emplace(renderer);
    SyncScreen(renderer);

    Engine engine;
    engine.SetTargetFrameRate(60);
    // Headless runs show no frame and cannot capture one: drawing them into
    // the null renderer would only cost time.
    if (!headless) render->AttachTo(engine);
    WorldRenderer::Install(*render);
    UI::AddRenderPass(*render);
    if (window) overlay.emplace(*window, *render);
    if (headless) {
        Web::SetOpener([](const std::string& url) {
            Log::Info("Headless run: not opening " + url);
            return false;
        });
    }
    struct RestoreOpener {
        ~RestoreOpener() { Web::SetOpener({}); }
    } restoreOpener;

    if (!_options.scriptPath.empty()) {
        try {
            script = std::make_shared<ScriptRunner>(Script::Load(_options.scriptPath));
        } catch (const ScriptError& e) {
            Log::Error(e.what());
            return ExitFailed;
        }
    }

    RunContext ctx{engine, _options, *render, headless};
    int exitCode = ExitOk;
    std::optional<std::string> fatal;  // the error that ended the run
    try {
        setup(ctx);
    } catch (const std::exception& e) {
        // A broken document read at start-up is shown like one read later.
        fatal = e.what();
        ReportFatal("Start-up failed", *fatal);
        exitCode = ExitFailed;
    }
    if (script && !fatal) {
        if (window)
            script->SetCapture([&render](const std::string& path) {
                render->CaptureNextFrame([path](const Image& image) {
                    if (image.Empty()) Log::Error("No pixels to write to " + path);
                    else if (WritePng(image, path)) Log::Info("Screenshot written to " + path);
                });
            });
        engine.GetInput().AddSource(script);
    }

    Clock::time_point previous = Clock::now();
    bool first = true;
    while (!fatal) {
        Clock::time_point frameStart = Clock::now();
        if (window && !window->PumpEvents(engine.GetInput())) break;
        SyncScreen(renderer);
        double dt = Engine::HeadlessFrameSeconds;
        // A frame that took long (the window was dragged, the machine slept)
        // counts as a short one, so the game clock never jumps.
        if (window && !first)
            dt = std::min(MaxFrameSeconds, std::chrono::duration<double>(frameStart - previous).count());
        previous = frameStart;
        first = false;
        const bool loadingBefore = engine.Scenes().LoadsPending();
        try {
            engine.Step(dt);
        } catch (const std::exception& e) {
            // Most faults are caught per component; one that escapes the
            // frame leaves the engine half-way through it: stop cleanly.
            fatal = e.what();
            ReportFatal("The game stopped on an error", *fatal);
            exitCode = ExitFailed;
            break;
        }
        // Frames that wait on a scene load (start-up's loader, then the game
        // scene) go at once: the next scene is shown as soon as it is ready.
        const bool loading = loadingBefore || engine.Scenes().LoadsPending();

        if (script && script->Failed()) {
            Log::Error("Script failed: " + script->Error());
            exitCode = ExitFailed;
            break;
        }
        if (script && script->Finished()) {
            if (script->QuitSeen()) engine.Quit();
            break;
        }
        if (engine.QuitRequested()) {
            if (script) Log::Info("The game quit with the script at line " + std::to_string(script->CurrentLineNumber()));
            break;
        }
        if (_options.seconds && engine.RealTime() >= *_options.seconds - 1e-9) {
            if (script) {
                Log::Error("The run reached its limit of " + std::to_string(*_options.seconds) +
                           " s with the script still at line " + std::to_string(script->CurrentLineNumber()) +
                           ": " + script->CurrentLineText());
                exitCode = ExitFailed;
            }
            break;
        }
        if (window && engine.TargetFrameRate() > 0 && !loading)
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                           std::chrono::duration<double>(1.0 / engine.TargetFrameRate())));
    }

    if (window) WindowPlacementFile::Save(window->Placement());
    if (fatal && window) {
        ErrorScreen screen(*fatal);
        if (!_options.screenshotPath.empty()) {
            Image image;
            screen.Draw(renderer);
            if (renderer.ReadPixels(image) && WritePng(image, _options.screenshotPath))
                Log::Info("Screenshot of the error written to " + _options.screenshotPath);
            renderer.Present();
        }
        // Scripted and timed runs have nobody to dismiss the screen.
        const bool unattended = script || _options.seconds;
        screen.ShowUntilDismissed(*window, engine.GetInput(), unattended ? 0.0 : 3600.0);
    } else if (!_options.screenshotPath.empty()) {
        if (headless) {
            Log::Warning("No screenshot in a headless run: " + _options.screenshotPath + " needs a window");
        } else if (exitCode == ExitOk && !WriteScreenshot(*render, _options.screenshotPath)) {
            exitCode = ExitFailed;
        }
    }
    if (script) engine.GetInput().RemoveSource(script);
    Log::Info("Run ended with exit code " + std::to_string(exitCode));
    return exitCode;
}

}  // namespace engine
