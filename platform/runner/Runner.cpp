#include "platform/runner/Runner.h"

// Sections: helpers, the replay link, opening a replay, the run, after the loop.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/core/AppFocus.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/debugui/DebugOverlay.h"
#include "platform/debugui/OptionsPanel.h"
#include "platform/graphics/WorldRenderer.h"
#include "platform/io/Application.h"
#include "platform/io/LogFile.h"
#include "platform/io/Storage.h"
#include "platform/render/Image.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Window.h"
#include "platform/replay/ContentDigest.h"
#include "platform/replay/FrameClock.h"
#include "platform/replay/RecentReplays.h"
#include "platform/replay/ReplayPlayer.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/replay/RunReplay.h"
#include "platform/replay/StateFiles.h"
#include "platform/runner/ErrorScreen.h"
#include "platform/runner/RunSteps.h"
#include "platform/runner/ScriptRunner.h"
#include "platform/runner/StopSignals.h"
#include "platform/runner/WindowPlacementFile.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UI.h"
#include "platform/ui/Web.h"

namespace engine {

// ------------------------------------------------------------- helpers

namespace {

using Clock = std::chrono::steady_clock;

bool g_forgetFrameTime = false;  // see Runner::ForgetFrameTime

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

ReplayIdentity OwnIdentity(const ReplaySettings& settings) {
    return {Application::Version(), settings.buildNumber ? settings.buildNumber() : 0,
            ContentDigest::OfFolder(Storage::ContentRoot())};
}

// A new empty folder for a replay's data; "" when none can be made.
std::string MakeScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zan-replay-XXXXXX";
    if (!mkdtemp(pattern.data())) return "";
    return pattern;
}

bool EmptyOrMissing(const std::string& folder) {
    if (Storage::FileExists(folder)) return false;
    try {
        return Storage::ListFolder(folder).empty();
    } catch (const StorageError&) {
        return false;
    }
}

// ---------------------------------------------------------- the replay link

// Carries the game's RunReplay calls to this run's player (replaying) or
// recorder.
class ReplayLink : public RunReplay::Sink {
public:
    ReplayRecorder* recorder = nullptr;
    ReplayPlayer* player = nullptr;
    bool keepPending = false;

    void Check(long frame, const std::string& name, const std::string& value) override {
        if (player)
            player->Check(frame, name, value);
        else if (recorder)
            recorder->Check(frame, name, value);
    }
    void KeepRecent() override {
        if (!player) keepPending = true;
    }
    bool Replaying() const override { return player != nullptr; }
};

}  // namespace

void Runner::ForgetFrameTime() { g_forgetFrameTime = true; }

int Runner::Main(int argc, const char* const* argv, const Setup& setup, ReplaySettings replay) {
    RunOptions options;
    try {
        options = RunOptions::Parse(argc, argv);
    } catch (const RunOptionsError& e) {
        Log::Error(std::string("Bad command line: ") + e.what());
        return ExitUsage;
    }
    return Runner(std::move(options), std::move(replay)).Run(setup);
}

// ------------------------------------------------------------- the run

#ifndef __EMSCRIPTEN__
// The browser's loop is in Runner.web.cpp: a page may not block between frames.
int Runner::Run(const Setup& setup) {
    RunSteps steps = Steps(setup);
    while (steps.Next())
        if (auto at = steps.WakeAt()) std::this_thread::sleep_until(*at);
    return steps.ExitCode();
}
#endif

// The run itself, a frame per step (RunSteps.h). `setup` is a copy: the
// steps may outlive the caller's.
RunSteps Runner::Steps(Setup setup) {
    const bool replaying = !_options.replayPath.empty();
    const StateFiles startFiles(_replay.startFiles);
    const StateFiles endFiles(_replay.endFiles);

    // --- the replay to play, and its data folder
    std::shared_ptr<ReplayPlayer> player;
    std::string scratch;  // a temporary data folder, removed at the end
    struct RemoveScratch {
        std::string& path;
        ~RemoveScratch() {
            if (path.empty()) return;
            try {
                Storage::DeleteDirectory(path);
            } catch (const StorageError&) {
            }
        }
    } removeScratch{scratch};
    if (replaying) {
        try {
            player = std::make_shared<ReplayPlayer>(Replay::Load(_options.replayPath));
        } catch (const ReplayError& e) {
            Log::Error(std::string("Cannot play the replay: ") + e.what());
            co_return ExitUsage;
        }
        if (_options.dataDir.empty()) {
            scratch = MakeScratchFolder();
            if (scratch.empty()) {
                Log::Error("Cannot make a data folder for the replay (use --data-dir with an empty folder)");
                co_return ExitFailed;
            }
            _options.dataDir = scratch;
        } else if (!EmptyOrMissing(_options.dataDir)) {
            // Never mix a recording's saved state into a player's own.
            Log::Error("--replay needs an empty data folder; " + _options.dataDir + " holds files");
            co_return ExitUsage;
        }
        _options.headless = true;
        if (_options.seconds) Log::Warning("--seconds is ignored: a replay plays to its recorded end");
        _options.seconds.reset();
        _options.rest = player->Recording().options;
        _options.seed = player->Recording().seed;
        // A developer's run is replayed as one: its debug keys answered.
        _options.developer = std::erase(_options.rest, std::string(DeveloperOption)) > 0;
    }

    const bool headless = _options.headless;
    Application::SetDeveloperRun(_options.developer);
    if (!_options.dataDir.empty()) Storage::SetPersistentDataPath(_options.dataDir);
    OpenLogFileInDataFolder();
    // Which copy of the authored data this run reads: the installed one, the
    // source tree's or ZAN_CONTENT_DIR's.
    Log::Info("Content folder: " + Storage::ContentRoot());
    const std::string dataFolder = Storage::PersistentDataPath();

    // --- what the replays are made of
    std::unique_ptr<ReplayRecorder> recorder;
    if (replaying) {
        ReplayIdentity own;
        try {
            own = OwnIdentity(_replay);
        } catch (const StorageError& e) {
            Log::Error(std::string("Cannot read this game's content to compare: ") + e.what());
            co_return ExitFailed;
        }
        const ReplayIdentity& theirs = player->Recording().identity;
        if (!(own == theirs)) {
            Log::Error("This replay was made by another game (" + theirs.Describe() + "); this is " +
                       own.Describe() + ": it cannot be played here");
            co_return ExitUsage;
        }
        try {
            StateFiles::Write(dataFolder, player->Recording().startFiles);
        } catch (const StorageError& e) {
            Log::Error(std::string("Cannot write the replay's saved state: ") + e.what());
            co_return ExitFailed;
        }
        Log::Info("Replaying " + _options.replayPath + ": " + std::to_string(player->LastFrame()) + " frames");
    } else {
        // Writes of kept replays that a kill cut short leave temporary files.
        Storage::RemoveStaleTemporaryFiles(dataFolder + "/" + RecentReplays::Folder);
        try {
            Replay start;
            start.identity = OwnIdentity(_replay);
            start.seed = _options.seed;
            start.options = _options.rest;
            if (_options.developer) start.options.push_back(DeveloperOption);
            start.startFiles = startFiles.Read(dataFolder);
            recorder = std::make_unique<ReplayRecorder>(std::move(start), !_options.recordPath.empty());
        } catch (const StorageError& e) {
            Log::Warning(std::string("This run keeps no replay: ") + e.what());
            if (!_options.recordPath.empty()) {
                Log::Error("Cannot record " + _options.recordPath);
                co_return ExitFailed;
            }
        }
    }

    // Declared so that the engine (and every texture its objects hold) goes
    // first, then the overlay, the render context and the window.
    std::unique_ptr<Window> window;
    NullRenderer nullRenderer;
    std::optional<RenderContext> render;
    std::optional<DebugOverlay> overlay;
    std::shared_ptr<ScriptRunner> script;
    std::optional<WindowPlacementKeeper> placement;
    // Before the window: its library leaves handlers that are there alone.
    StopSignals stopSignals;

    if (!headless) {
        try {
#ifdef __EMSCRIPTEN__
            // The page gives the canvas its size (the browser window's,
            // letterboxed to the game's shape); there is no place to keep.
            window = std::make_unique<Window>(WindowSettings{});
#else
            const std::optional<WindowPlacement> saved = WindowPlacementFile::Load();
            window = std::make_unique<Window>(WindowPlacementFile::SettingsFor(saved));
            placement.emplace(saved);
#endif
        } catch (const WindowError& e) {
            Log::Error(std::string("Cannot open the window: ") + e.what() + " (use --headless to run without one)");
            co_return ExitFailed;
        }
    }
    // Headless runs stay silent; a window opens the audio device when there is one.
    AudioSession audio(headless);
    Renderer& renderer = window ? window->GetRenderer() : static_cast<Renderer&>(nullRenderer);
    render.emplace(renderer);
    SyncScreen(renderer);

    std::optional<Engine> engineHolder;
    engineHolder.emplace();
    Engine& engine = *engineHolder;
    engine.SetTargetFrameRate(60);
    // Headless runs show no frame and cannot capture one: drawing them into
    // the null renderer would only cost time.
    if (!headless) render->AttachTo(engine);
    WorldRenderer::Install(*render);
    UI::AddRenderPass(*render);
    if (window && _options.developer) overlay.emplace(*window, *render);
    if (headless) {
        Web::SetOpener([](const std::string& url) {
            Log::Info("Headless run: not opening " + url);
            return false;
        });
    }
    struct RestoreOpener {
        ~RestoreOpener() { Web::SetOpener({}); }
    } restoreOpener;

    ReplayLink link;
    link.recorder = recorder.get();
    link.player = player.get();
    RunReplay::SetSink(&link);
    struct Unlink {
        ~Unlink() {
            RunReplay::SetSink(nullptr);
            OptionsPanel::SetUseObserver({});
        }
    } unlink;
    // Whatever way the run ends, the recorder lets go of the input before the engine goes.
    struct DetachRecorder {
        ReplayRecorder* recorder;
        ~DetachRecorder() {
            if (recorder) recorder->Detach();
        }
    } detachRecorder{recorder.get()};
    if (recorder) {
        recorder->Attach(engine.GetInput());
        OptionsPanel::SetUseObserver([&](const std::string& name, int value) {
            recorder->Option(engine.FrameCount(), name, value);
        });
    }
    ReplayPlayer::Host host;
    if (player) {
        host.screen = [&](int width, int height) { nullRenderer.SetOutputSize({width, height}); };
        host.focus = [](bool focused) { AppFocus::Set(focused); };
        host.option = [](const std::string& name, int value) { return OptionsPanel::Use(name, value); };
        engine.AddHook(LoopPhase::Render, [&] { player->WhileDrawing(engine.FrameCount(), host); });
    }

    if (!_options.scriptPath.empty()) {
        try {
            script = std::make_shared<ScriptRunner>(Script::Load(_options.scriptPath));
        } catch (const ScriptError& e) {
            Log::Error(e.what());
            co_return ExitFailed;
        }
        if (recorder)
            script->SetLineObserver([&](const ScriptLine& line) { recorder->Line(engine.FrameCount(), line.source); });
    }

    RunContext ctx{engine, _options, *render, headless, replaying};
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
    if (script && !headless && !fatal) {
        RenderContext& frames = *render;
        script->SetScreenshotHandler([&frames](const std::string& path) {
            frames.CaptureNextFrame([path](const Image& image) {
                if (!image.Empty() && WritePng(image, path))
                    Log::Info("Screenshot written to " + path);
                else
                    Log::Error("Cannot write the screenshot " + path);
            });
        });
    }
    if (script && !fatal) engine.GetInput().AddSource(script);
    if (player && !fatal) engine.GetInput().AddSource(player);

    // Keeps the run so far as a replay in the data folder; a failure to is
    // said once and the run goes on.
    bool keepFailed = false;
    bool toldFull = false;
    auto keep = [&](const std::function<void(const Replay&)>& write) {
        if (!recorder || keepFailed) return;
        if (recorder->Full()) {
            if (!toldFull) Log::Info("This run has grown too long to keep replays of its fights; those kept stay");
            toldFull = true;
            return;
        }
        try {
            Replay replay = recorder->Snapshot(endFiles.Read(dataFolder), false);
            replay.quit = engine.QuitRequested();
            write(replay);
        } catch (const StorageError& e) {
            Log::Warning(std::string("Cannot keep a replay of this run: ") + e.what());
            keepFailed = true;
        }
    };

    FrameClock frameClock;
    Clock::time_point previous = Clock::now();
    bool first = true;
    while (!fatal) {
        Clock::time_point frameStart = Clock::now();
        if (const int signal = StopSignals::Received()) {
            // As a window close: the game quits, the run ends cleanly.
            Log::Info(std::string("Stopping on ") + StopSignals::Name(signal) +
                      (script ? " with the script at line " + std::to_string(script->CurrentLineNumber()) : ""));
            engine.Quit();
            break;
        }
        const long frame = engine.FrameCount() + 1;
        if (player) {
            if (frame > player->LastFrame()) break;
            player->BeforeFrame(frame, engine.GetInput(), host);
        }
        if (window && !window->PumpEvents(engine.GetInput())) break;
        if (placement) placement->Frame(window->Placement(), engine.RealTime());
        if (std::exchange(g_forgetFrameTime, false)) first = true;
        SyncScreen(renderer);
        if (recorder) recorder->Screen(Screen::Width(), Screen::Height());
        int ticks = 1;
        if (player)
            ticks = player->TicksOf(frame);
        else if (window && !first)
            ticks = frameClock.Next(std::chrono::duration<double>(frameStart - previous).count());
        previous = frameStart;
        first = false;
        const bool loadingBefore = engine.Scenes().LoadsPending();
        try {
            engine.Step(ticks * FrameClock::TickSeconds);
        } catch (const std::exception& e) {
            // Most faults are caught per component; one that escapes the
            // frame leaves the engine half-way through it: stop cleanly.
            fatal = e.what();
            ReportFatal("The game stopped on an error", *fatal);
            exitCode = ExitFailed;
            if (recorder) {
                recorder->FrameStepped(ticks);  // a replay runs into the same error in this frame
                keep([&](const Replay& r) { RecentReplays::KeepError(dataFolder, r); });
            }
            break;
        }
        if (recorder) recorder->FrameStepped(ticks);
        if (engine.Failure()) {
            // The game asked to stop on an error it cannot get past.
            fatal = engine.Failure();
            ReportFatal("The game stopped on an error", *fatal);
            exitCode = ExitFailed;
            keep([&](const Replay& r) { RecentReplays::KeepError(dataFolder, r); });
            break;
        }
        // The start-up benchmark times a launch to this line: the first
        // picture is on the screen.
        if (window && frame == 1) Log::Info("First frame presented");
        if (link.keepPending) {
            link.keepPending = false;
            keep([&](const Replay& r) { RecentReplays::Keep(dataFolder, r); });
        }
        if (player) {
            player->AfterFrame(frame);
            if (player->Differs()) break;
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
        RunSteps::WakeTime wake;
        if (window && engine.TargetFrameRate() > 0 && !loading)
            wake = frameStart + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(1.0 / engine.TargetFrameRate()));
        co_yield wake;
    }

    // --------------------------------------------------------- after the loop

    if (placement) placement->Finish(window->Placement());
    if (fatal && window) {
        const LocalText hint(ErrorScreen::ReportKey, {TextArg::Literal(dataFolder + "/zan.log"),
                                                      TextArg::Literal(dataFolder + "/" + RecentReplays::Folder)});
        ErrorScreen screen(*fatal, hint);
        if (!_options.screenshotPath.empty()) {
            Image image;
            screen.Draw(renderer);
            if (renderer.ReadPixels(image) && WritePng(image, _options.screenshotPath))
                Log::Info("Screenshot of the error written to " + _options.screenshotPath);
            renderer.Present();
        }
#ifdef __EMSCRIPTEN__
        // The page keeps showing the last frame; nothing may wait here.
        screen.Draw(renderer);
        renderer.Present();
#else
        // Scripted and timed runs have nobody to dismiss the screen.
        const bool unattended = script || _options.seconds;
        screen.ShowUntilDismissed(*window, engine.GetInput(), unattended ? 0.0 : 3600.0);
#endif
    } else if (!_options.screenshotPath.empty()) {
        if (headless) {
            Log::Warning("No screenshot in a headless run: " + _options.screenshotPath + " needs a window");
        } else if (exitCode == ExitOk && !WriteScreenshot(*render, _options.screenshotPath)) {
            exitCode = ExitFailed;
        }
    }
    if (script) engine.GetInput().RemoveSource(script);

    // A replay that came to its end without a difference goes on as the
    // recorded run did: asked to quit or not, then torn down.
    const long framesRun = engine.FrameCount();
    if (player && !fatal && framesRun < player->LastFrame()) player->EndedEarly(framesRun);
    const bool compareEnd = player && !player->Differs() && !fatal;
    const bool quitRequested = engine.QuitRequested();
    if (compareEnd && player->Recording().quit && !quitRequested) engine.Quit();
    auto compare = [&] {
        try {
            player->CompareEnd(endFiles.Read(dataFolder));
        } catch (const StorageError& e) {
            Log::Error(std::string("Replay: cannot read the saved state at the end: ") + e.what());
            exitCode = ExitFailed;
        }
    };
    if (compareEnd && !player->Recording().endsAfterTeardown) compare();
    if (player) engine.GetInput().RemoveSource(player);
    if (recorder) recorder->Detach();
    // Tearing the scenes down may still save values: the end of a run is
    // after it.
    engineHolder.reset();
    if (compareEnd && player->Recording().endsAfterTeardown) compare();
    if (player) {
        if (player->Differs()) {
            Log::Error("Replay differs from its recording at " + player->Difference());
            exitCode = ExitFailed;
        } else if (fatal) {
            Log::Error("Replay: the game stopped on an error at frame " + std::to_string(framesRun) +
                       " (the recording ends at frame " + std::to_string(player->LastFrame()) + ")");
        } else if (exitCode == ExitOk) {
            Log::Info("Replay matches its recording: " + std::to_string(framesRun) + " frames, " +
                      std::to_string(player->ChecksMatched()) + " checks and the saved state at the end");
        }
    }
    if (recorder && !_options.recordPath.empty()) {
        try {
            Replay replay = recorder->Snapshot(endFiles.Read(dataFolder), true);
            replay.quit = quitRequested;
            replay.Save(_options.recordPath);
            Log::Info("Replay written to " + _options.recordPath + " (" + std::to_string(replay.FrameCount()) +
                      " frames, " + std::to_string(replay.events.size()) + " events, " +
                      std::to_string(replay.checks.size()) + " checks)");
        } catch (const StorageError& e) {
            Log::Error(std::string("Cannot write the replay: ") + e.what());
            if (exitCode == ExitOk) exitCode = ExitFailed;
        }
    }
    Log::Info("Run ended with exit code " + std::to_string(exitCode));
    co_return exitCode;
}

}  // namespace engine
