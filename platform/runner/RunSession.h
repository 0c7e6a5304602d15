#pragma once
// RunSession: one run of the run loop, cut into its three steps so that
// either kind of loop can drive it: the desktop's own loop (Runner.cpp,
// which paces the frames itself) or the browser's, which calls one frame per
// animation frame and must never block (Runner.web.cpp).
//
//   Start    opens the window and the audio, builds the engine and runs the
//            game's start-up; false when the run ends there
//   Frame    one frame: events, the engine's step, the script's checks;
//            false once the run is over
//   Finish   after the last frame: the window's placement, the error screen
//            or the screenshot, the exit line; returns the exit code
//
// Internal to the runner module.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/runner/Runner.h"

namespace engine {

class AudioSession;
class DebugOverlay;
class NullRenderer;
class ScriptRunner;
class Window;

class RunSession {
public:
    using Clock = std::chrono::steady_clock;

    explicit RunSession(RunOptions options);
    ~RunSession();
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    bool Start(const Runner::Setup& setup);
    bool Frame();
    int Finish();

    // When the frame just run wants the next one to start (frame pacing on
    // the desktop); nullopt when it should follow at once.
    std::optional<Clock::time_point> NextFrameAt() const { return _nextFrameAt; }
    // The next frame counts as a short one, however long ago the last one
    // was (the browser ran no frames while its tab was hidden).
    void ForgetFrameTime() { _first = true; }

    Engine* GetEngine() { return _engine.get(); }
    bool Headless() const { return _options.headless; }

private:
    RunOptions _options;
    // Declared so that the engine (and every texture its objects hold) goes
    // first, then the audio, the overlay, the render context and the window.
    std::unique_ptr<Window> _window;
    std::unique_ptr<NullRenderer> _nullRenderer;
    std::optional<RenderContext> _render;
    std::unique_ptr<DebugOverlay> _overlay;
    std::shared_ptr<ScriptRunner> _script;
    std::unique_ptr<AudioSession> _audio;
    std::unique_ptr<Engine> _engine;

    bool _started = false;  // Start got through
    int _exitCode = Runner::ExitOk;
    std::optional<std::string> _fatal;  // the error that ended the run
    Clock::time_point _previous;
    bool _first = true;
    std::optional<Clock::time_point> _nextFrameAt;
};

}  // namespace engine
