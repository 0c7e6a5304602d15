#pragma once
// ReplayRecorder: writes down a run as it goes, for a Replay of it.
//
// The run loop makes one per run (whether or not --record asked for a
// file), attaches it to the engine's input and reports what else reaches the
// game from outside: each frame's ticks, the drawing surface's size, debug
// options, script lines. The window's focus it hears itself (AppFocus).
// Every input feed is stamped with the frame that sees it: a feed between
// frames belongs to the frame that follows, one from an input source to the
// frame that polls it.
//
// Pointer moves count only while the pointer is down (nothing reads the
// position of a pointer that is up), and several moves within one frame are
// kept as the last.
//
// A recording that is not going to a file (only the automatic replays of
// recent fights read it) stops at MaxKeptEntries events and checks, so a
// long bot run neither grows without end nor rewrites ever larger files;
// Full() says when that happened.
#include <cstddef>
#include <string>

#include "platform/core/Event.h"
#include "platform/replay/Replay.h"

namespace engine {

class Input;

class ReplayRecorder {
public:
    static constexpr std::size_t MaxKeptEntries = 10000;

    // `start` holds the identity, seed, options and start files.
    ReplayRecorder(Replay start, bool unbounded);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Listens to `input` until Detach, which must come before the input goes.
    void Attach(Input& input);
    void Detach();

    // A frame of `ticks` has been stepped.
    void FrameStepped(int ticks);
    // Between frames: the drawing surface's size before the next frame (kept when it changed).
    void Screen(int width, int height);
    // A debug option was used in frame `frame` (`value` for a property):
    // by an input source at the frame's start (a script), else while drawing
    // (the overlay).
    void Option(long frame, const std::string& name, int value);
    // At the start of frame `frame`: a script line began.
    void Line(long frame, const std::string& text);
    void Check(long frame, const std::string& name, const std::string& value);

    bool Full() const { return _full; }
    long Frames() const { return _replay.FrameCount(); }
    // The run so far, ending with `endFiles`.
    Replay Snapshot(ReplayFiles endFiles, bool afterTeardown) const;

private:
    void Add(ReplayEvent event);
    bool Room();
    void OnFeed(const InputFeed& feed);

    Replay _replay;
    bool _unbounded;
    bool _full = false;
    Input* _input = nullptr;
    ScopedConnection _focus;
    int _width = 0, _height = 0;
};

}  // namespace engine
