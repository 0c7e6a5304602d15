#pragma once
// RunSteps: a run (Runner::Steps) as a coroutine that stops after each
// frame, so that either kind of loop can drive it: the desktop's, which
// paces the frames itself (Runner::Run in Runner.cpp), or a browser's, which
// calls one frame per animation frame and may never block in between
// (Runner.web.cpp). The run's state lives in the coroutine's frame between
// two steps.
//
//   RunSteps steps = runner.Steps(setup);
//   while (steps.Next())                      // start-up, then one frame per call
//       if (auto at = steps.WakeAt()) sleep_until(*at);
//   return steps.ExitCode();
//
// Internal to the runner module.
#include <chrono>
#include <exception>
#include <optional>
#include <utility>

// The browser build's library (emscripten 3.1.6's libc++) still keeps the
// coroutine types in std::experimental; its clang reads them there.
#if __has_include(<coroutine>)
#include <coroutine>
namespace zan_coroutines = std;
#else
#include <experimental/coroutine>
namespace zan_coroutines = std::experimental;
#endif

namespace engine {

class RunSteps {
public:
    using Clock = std::chrono::steady_clock;
    // When the next frame should start (frame pacing); nullopt: at once.
    using WakeTime = std::optional<Clock::time_point>;

    struct promise_type {
        WakeTime wake;
        int exitCode = 0;
        std::exception_ptr error;

        RunSteps get_return_object() { return RunSteps(zan_coroutines::coroutine_handle<promise_type>::from_promise(*this)); }
        zan_coroutines::suspend_always initial_suspend() noexcept { return {}; }
        zan_coroutines::suspend_always final_suspend() noexcept { return {}; }
        zan_coroutines::suspend_always yield_value(WakeTime at) noexcept {
            wake = at;
            return {};
        }
        void return_value(int code) noexcept { exitCode = code; }
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    RunSteps(RunSteps&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    RunSteps& operator=(RunSteps&&) = delete;
    RunSteps(const RunSteps&) = delete;
    ~RunSteps() {
        if (_handle) _handle.destroy();
    }

    // Runs to the end of the next frame (the first call: start-up and the
    // first frame); false once the run has ended. An exception that escaped
    // the run comes out here.
    bool Next() {
        if (_handle.done()) return false;
        _handle.resume();
        if (_handle.promise().error) std::rethrow_exception(std::exchange(_handle.promise().error, {}));
        return !_handle.done();
    }
    WakeTime WakeAt() const { return _handle.promise().wake; }
    // Valid once Next returned false.
    int ExitCode() const { return _handle.promise().exitCode; }

private:
    explicit RunSteps(zan_coroutines::coroutine_handle<promise_type> handle) : _handle(handle) {}
    zan_coroutines::coroutine_handle<promise_type> _handle;
};

}  // namespace engine
