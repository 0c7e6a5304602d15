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
#include "platform/runner/RunSession.h"
#include "platform/runner/ScriptRunner.h"
#include "platform/runner/WindowPlacementFile.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UI.h"
#include "platform/ui/Web.h"

namespace engine {

namespace {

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

#ifndef __EMSCRIPTEN__
// The browser's loop is in Runner.web.cpp: it cannot block between frames.
int Runner::Run(const Setup& setup) {
    RunSession session(std::move(_options));
    if (session.Start(setup)) {
        while (session.Frame())
            if (auto at = session.NextFrameAt()) std::this_thread::sleep_until(*at);
    }
    return session.Finish();
}
#endif

RunSession::RunSession(RunOptions options) : _options(std::move(options)) {}

RunSession::~RunSession() {
    if (_script && _engine) _engine->GetInput().RemoveSource(_script);
    Web::SetOpener({});
}

bool RunSession::Start(const Runner::Setup& setup) {
    const bool headless = _options.headless;
    if (!_options.dataDir.empty()) Storage::SetPersistentDataPath(_options.dataDir);
    OpenLogFileInDataFolder();

    if (!headless) {
        try {
#ifdef __EMSCRIPTEN__
            // The page gives the canvas its size (the browser window's,
            // letterboxed to the game's shape); there is no place to keep.
            _window = std::make_unique<Window>(WindowSettings{});
#else
            _window = std::make_unique<Window>(WindowPlacementFile::SettingsFor(WindowPlacementFile::Load()));
#endif
        } catch (const WindowError& e) {
            Log::Error(std::string("Cannot open the window: ") + e.what() + " (use --headless to run without one)");
            _exitCode = Runner::ExitFailed;
            return false;
        }
    }
    // Headless runs stay silent; a window opens the audio device when there is one.
    _audio = std::make_unique<AudioSession>(headless);
    _nullRenderer = std::make_unique<NullRenderer>();
    Renderer& renderer = _window ? _window->GetRenderer() : static_cast<Renderer&>(*_nullRenderer);
    _render.emplace(renderer);
    SyncScreen(renderer);

    _engine = std::make_unique<Engine>();
    Engine& engine = *_engine;
    engine.SetTargetFrameRate(60);
    // Headless runs show no frame and cannot capture one: drawing them into
    // the null renderer would only cost time.
    if (!headless) _render->AttachTo(engine);
    WorldRenderer::Install(*_render);
    UI::AddRenderPass(*_render);
    if (_window) _overlay = std::make_unique<DebugOverlay>(*_window, *_render);
    if (headless) {
        Web::SetOpener([](const std::string& url) {
            Log::Info("Headless run: not opening " + url);
            return false;
        });
    }

    if (!_options.scriptPath.empty()) {
        try {
            _script = std::make_shared<ScriptRunner>(Script::Load(_options.scriptPath));
        } catch (const ScriptError& e) {
            Log::Error(e.what());
            _exitCode = Runner::ExitFailed;
            return false;
        }
    }

    RunContext ctx{engine, _options, *_render, headless};
    try {
        setup(ctx);
    } catch (const std::exception& e) {
        ReportFatal("Start-up failed", e.what());
        _exitCode = Runner::ExitFailed;
        return false;
    }
    if (_script) engine.GetInput().AddSource(_script);
    _previous = Clock::now();
    _started = true;
    return true;
}

bool RunSession::Frame() {
    Engine& engine = *_engine;
    Renderer& renderer = _render->GetRenderer();
    const Clock::time_point frameStart = Clock::now();
    _nextFrameAt.reset();
    if (_window && !_window->PumpEvents(engine.GetInput())) return false;
    SyncScreen(renderer);
    double dt = Engine::HeadlessFrameSeconds;
    // A frame that took long (the window was dragged, the machine slept)
    // counts as a short one, so the game clock never jumps.
    if (_window && !_first)
        dt = std::min(Runner::MaxFrameSeconds, std::chrono::duration<double>(frameStart - _previous).count());
    _previous = frameStart;
    _first = false;
    const bool loadingBefore = engine.Scenes().LoadsPending();
    try {
        engine.Step(dt);
    } catch (const std::exception& e) {
        // Most faults are caught per component; one that escapes the
        // frame leaves the engine half-way through it: stop cleanly.
        _fatal = e.what();
        ReportFatal("The game stopped on an error", *_fatal);
        _exitCode = Runner::ExitFailed;
        return false;
    }
    // Frames that wait on a scene load (start-up's loader, then the game
    // scene) go at once: the next scene is shown as soon as it is ready.
    const bool loading = loadingBefore || engine.Scenes().LoadsPending();

    if (_script && _script->Failed()) {
        Log::Error("Script failed: " + _script->Error());
        _exitCode = Runner::ExitFailed;
        return false;
    }
    if (_script && _script->Finished()) {
        if (_script->QuitSeen()) engine.Quit();
        return false;
    }
    if (engine.QuitRequested()) {
        if (_script) Log::Info("The game quit with the script at line " + std::to_string(_script->CurrentLineNumber()));
        return false;
    }
    if (_options.seconds && engine.RealTime() >= *_options.seconds - 1e-9) {
        if (_script) {
            Log::Error("The run reached its limit of " + std::to_string(*_options.seconds) +
                       " s with the script still at line " + std::to_string(_script->CurrentLineNumber()) + ": " +
                       _script->CurrentLineText());
            _exitCode = Runner::ExitFailed;
        }
        return false;
    }
    if (_window && engine.TargetFrameRate() > 0 && !loading)
        _nextFrameAt = frameStart + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(1.0 / engine.TargetFrameRate()));
    return true;
}

int RunSession::Finish() {
    if (!_started) return _exitCode;  // start-up ended the run, and said why
    Engine& engine = *_engine;
    Renderer& renderer = _render->GetRenderer();
#ifndef __EMSCRIPTEN__
    if (_window) WindowPlacementFile::Save(_window->Placement());
#endif
    if (_fatal && _window) {
        ErrorScreen screen(*_fatal);
        if (!_options.screenshotPath.empty()) {
            Image image;
            screen.Draw(renderer);
            if (renderer.ReadPixels(image) && WritePng(image, _options.screenshotPath))
                Log::Info("Screenshot of the error written to " + _options.screenshotPath);
            renderer.Present();
        }
#ifdef __EMSCRIPTEN__
        // The page keeps the last frame shown; nothing may wait here.
        screen.Draw(renderer);
        renderer.Present();
#else
        // Scripted and timed runs have nobody to dismiss the screen.
        const bool unattended = _script || _options.seconds;
        screen.ShowUntilDismissed(*_window, engine.GetInput(), unattended ? 0.0 : 3600.0);
#endif
    } else if (!_options.screenshotPath.empty()) {
        if (_options.headless) {
            Log::Warning("No screenshot in a headless run: " + _options.screenshotPath + " needs a window");
        } else if (_exitCode == Runner::ExitOk && !WriteScreenshot(*_render, _options.screenshotPath)) {
            _exitCode = Runner::ExitFailed;
        }
    }
    if (_script) engine.GetInput().RemoveSource(_script);
    _script.reset();
    Log::Info("Run ended with exit code " + std::to_string(_exitCode));
    return _exitCode;
}

}  // namespace engine
