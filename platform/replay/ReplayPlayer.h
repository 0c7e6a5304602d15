#pragma once
// ReplayPlayer: plays a Replay's inputs back into a headless engine, frame
// for frame, and compares what the game reports (RunReplay::Check) with the
// recording as it goes.
//
// The run loop asks, before each frame, for the frame's ticks and hands it
// the events that came between frames (the window's); as an input source it
// feeds the events of input sources at the frame's start; while the frame
// draws it runs the debug options used then. The first difference (a check
// with another value, a check the recording does not have, or one it has that
// did not come by its frame, a saved file at the end) is kept with its frame
// number; Differs() turns true then, and the run loop stops.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/replay/Replay.h"

namespace engine {

class ReplayPlayer : public InputSource {
public:
    explicit ReplayPlayer(Replay replay);

    const Replay& Recording() const { return _replay; }
    long LastFrame() const { return static_cast<long>(_ticks.size()); }
    // The ticks of `frame` (1-based, up to LastFrame()).
    int TicksOf(long frame) const { return _ticks[static_cast<std::size_t>(frame - 1)]; }

    // What the run loop does for the replay's non-input events.
    struct Host {
        std::function<void(int width, int height)> screen;
        std::function<void(bool focused)> focus;
        // Uses a debug option; false when there is none of that name.
        std::function<bool(const std::string& name, int value)> option;
    };
    // Before frame `frame` is stepped: its between-frames events.
    void BeforeFrame(long frame, Input& input, const Host& host);
    // At the frame's start (the engine polls its input sources): the
    // sources' inputs and debug options (`host` as given to BeforeFrame).
    void Poll(Input& input) override;
    // While frame `frame` draws: the overlay's debug options.
    void WhileDrawing(long frame, const Host& host);
    // After frame `frame`: a check the recording expects by then that did not come is a difference.
    void AfterFrame(long frame);

    void Check(long frame, const std::string& name, const std::string& value);
    // The run stopped (the game quit) after `frame`, before the recording's end.
    void EndedEarly(long frame);
    // The saved state at the end against the recording's.
    void CompareEnd(const ReplayFiles& endFiles);

    bool Differs() const { return !_difference.empty(); }
    long DifferenceFrame() const { return _differenceFrame; }
    // "frame 812: coins is 286, the recording has 300"
    const std::string& Difference() const { return _difference; }
    std::size_t ChecksMatched() const { return _nextCheck; }

private:
    void Differ(long frame, const std::string& what);
    // The events of `frame` in `phase`, in order, from _nextEvent on.
    template <class Fn>
    void EventsOf(long frame, ReplayPhase phase, Fn&& fn);
    static void Feed(Input& input, const ReplayEvent& e);
    void UseOption(const ReplayEvent& e, const Host& host);

    Replay _replay;
    std::vector<int> _ticks;
    std::vector<std::size_t> _pending;  // indices of the current frame's events not yet played
    long _pendingFrame = 0;
    const Host* _host = nullptr;  // BeforeFrame's, for the options of the frame's start
    std::size_t _nextEvent = 0;
    std::size_t _nextCheck = 0;
    std::string _difference;
    long _differenceFrame = 0;
};

}  // namespace engine
