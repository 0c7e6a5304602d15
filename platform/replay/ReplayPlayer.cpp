/*
 * Plays a recording back through two cursors, one over its events and one over its checks, both
 * moving only forward. BeforeFrame gathers the frame's events once; it, Poll and WhileDrawing then
 * pick out their own phase, so BeforeFrame must come first in a frame. Reported checks are matched
 * strictly in order, AfterFrame catches those that did not come, and CompareEnd settles leftover
 * checks and the saved files. Mismatches go through Differ, which keeps just the first.
 */
#include "platform/replay/ReplayPlayer.h"

#include "platform/core/Log.h"

namespace engine {

namespace {
std::string Quoted(const std::string& text) {
    constexpr std::size_t Longest = 80;
    return "\"" + (text.size() > Longest ? text.substr(0, Longest) + "..." : text) + "\"";
}
}  // namespace

// _ticks is built from _replay, not from the moved-from parameter, which relies on _replay being
// declared before _ticks in the class.
ReplayPlayer::ReplayPlayer(Replay replay) : _replay(std::move(replay)), _ticks(_replay.FrameTicks()) {}

void ReplayPlayer::Differ(long frame, const std::string& what) {
    if (Differs()) return;
    _differenceFrame = frame;
    _difference = "frame " + std::to_string(frame) + ": " + what;
}

void ReplayPlayer::Feed(Input& input, const ReplayEvent& e) {
    switch (e.kind) {
        case ReplayEvent::Kind::KeyDown: input.PressKey(e.key); break;
        case ReplayEvent::Kind::KeyUp: input.ReleaseKey(e.key); break;
        case ReplayEvent::Kind::PointerMove: input.MovePointer(e.position); break;
        case ReplayEvent::Kind::PointerDown: input.PressPointer(e.position); break;
        case ReplayEvent::Kind::PointerUp: input.ReleasePointer(e.position); break;
        default: break;
    }
}

template <class Fn>
void ReplayPlayer::EventsOf(long frame, ReplayPhase phase, Fn&& fn) {
    // Only the frame last given to BeforeFrame has gathered events; asking for another yields none
    // rather than the wrong ones.
    if (frame != _pendingFrame) return;
    for (std::size_t i : _pending) {
        const ReplayEvent& e = _replay.events[i];
        if (e.phase == phase) fn(e);
    }
}

void ReplayPlayer::BeforeFrame(long frame, Input& input, const Host& host) {
    _pending.clear();
    _pendingFrame = frame;
    // Only the address is kept, so the host must live until this frame's Poll is over.
    _host = &host;
    // Events of earlier frames are passed over so that none can block the cursor. With events at
    // frames 5, 5 and 7, frame 5 gathers two, frame 6 none and frame 7 the last.
    const auto& events = _replay.events;
    while (_nextEvent < events.size() && events[_nextEvent].frame < frame) ++_nextEvent;
    while (_nextEvent < events.size() && events[_nextEvent].frame == frame) _pending.push_back(_nextEvent++);
    EventsOf(frame, ReplayPhase::BetweenFrames, [&](const ReplayEvent& e) {
        switch (e.kind) {
            case ReplayEvent::Kind::Screen:
                if (host.screen) host.screen(e.width, e.height);
                break;
            case ReplayEvent::Kind::Focus:
                if (host.focus) host.focus(e.number != 0);
                break;
            default: Feed(input, e);
        }
    });
}

void ReplayPlayer::Poll(Input& input) {
    EventsOf(_pendingFrame, ReplayPhase::Poll, [&](const ReplayEvent& e) {
        if (e.kind == ReplayEvent::Kind::Line)
            Log::Info("Replay " + std::to_string(e.frame) + ": " + e.text);
        else if (e.kind == ReplayEvent::Kind::Option)
            UseOption(e, _host ? *_host : Host{});
        else
            Feed(input, e);
    });
}

void ReplayPlayer::UseOption(const ReplayEvent& e, const Host& host) {
    // A missing handler counts as an unknown option, so the run differs at once instead of going
    // on without the option's effect.
    if (!host.option || !host.option(e.text, e.number))
        Differ(e.frame, "the recording uses the debug option " + Quoted(e.text) + ", which this run does not have");
}

void ReplayPlayer::WhileDrawing(long frame, const Host& host) {
    EventsOf(frame, ReplayPhase::Render, [&](const ReplayEvent& e) {
        if (e.kind == ReplayEvent::Kind::Option) UseOption(e, host);
    });
}

void ReplayPlayer::Check(long frame, const std::string& name, const std::string& value) {
    if (Differs()) return;
    const auto& checks = _replay.checks;
    if (_nextCheck >= checks.size()) {
        Differ(frame, "the replay has " + name + " = " + Quoted(value) + ", the recording has nothing more");
        return;
    }
    const ReplayCheck& expected = checks[_nextCheck];
    // The cursor moves only when frame, name and value all match, so it doubles as the count in
    // ChecksMatched().
    if (expected.frame == frame && expected.name == name && expected.value == value) {
        ++_nextCheck;
        return;
    }
    // The sides are told apart by frame. If the recording waits for frame 10, a report at 12 means
    // one was missed, blamed on frame 10; a report at 8 is one too many, blamed on 8. On the same
    // frame, equal names leave the values as the difference.
    if (expected.frame < frame) {
        Differ(expected.frame, "the recording has " + expected.name + " = " + Quoted(expected.value) +
                                   ", the replay has not");
    } else if (expected.frame > frame) {
        Differ(frame, "the replay has " + name + " = " + Quoted(value) + ", the recording has not (its next is " +
                          expected.name + " = " + Quoted(expected.value) + " at frame " +
                          std::to_string(expected.frame) + ")");
    } else if (expected.name == name) {
        Differ(frame, name + " is " + Quoted(value) + ", the recording has " + Quoted(expected.value));
    } else {
        Differ(frame, "the replay has " + name + " = " + Quoted(value) + ", the recording has " + expected.name +
                          " = " + Quoted(expected.value));
    }
}

void ReplayPlayer::AfterFrame(long frame) {
    if (Differs() || _nextCheck >= _replay.checks.size()) return;
    const ReplayCheck& expected = _replay.checks[_nextCheck];
    // Checks of the last frame may still come while the run is torn down.
    if (expected.frame < frame || (expected.frame == frame && frame < LastFrame()))
        Differ(expected.frame, "the recording has " + expected.name + " = " + Quoted(expected.value) +
                                   ", the replay has not");
}

void ReplayPlayer::EndedEarly(long frame) {
    Differ(frame, "the game quit here, the recording goes on to frame " + std::to_string(LastFrame()));
}

void ReplayPlayer::CompareEnd(const ReplayFiles& endFiles) {
    if (Differs()) return;
    // Checks still open, including those of the last frame that AfterFrame let pass, are missing
    // for good now.
    if (_nextCheck < _replay.checks.size()) {
        const ReplayCheck& expected = _replay.checks[_nextCheck];
        Differ(expected.frame,
               "the recording has " + expected.name + " = " + Quoted(expected.value) + ", the replay has not");
        return;
    }
    const long end = LastFrame();
    for (const auto& [path, text] : _replay.endFiles) {
        auto it = endFiles.find(path);
        if (it == endFiles.end())
            Differ(end, "at the end the replay has no saved " + path + ", the recording has " + Quoted(text));
        else if (it->second != text)
            Differ(end, "at the end the saved " + path + " is " + Quoted(it->second) + ", the recording has " +
                            Quoted(text));
        if (Differs()) return;
    }
    // Files present on both sides were compared above, so only extra ones remain to be found.
    for (const auto& [path, text] : endFiles)
        if (!_replay.endFiles.count(path)) {
            Differ(end, "at the end the replay has a saved " + path + " (" + Quoted(text) +
                            "), the recording has none");
            return;
        }
}

}  // namespace engine
