/*
 * Builds a Replay as the run goes on. Input and focus arrive through the observers set up by
 * Attach, the rest through calls from outside, and all of it lands in one _replay whose event list
 * keeps the order of arrival. Events between frames are stamped with the frame to come. Events and
 * checks share one limit, while frame lengths go on being added past it. Snapshot copies the state
 * without ending the recording.
 */
#include "platform/replay/ReplayRecorder.h"

#include "platform/core/AppFocus.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"

namespace engine {

namespace {
long FrameNow() { return Engine::Exists() ? Engine::Current().FrameCount() : 0; }
}  // namespace

ReplayRecorder::ReplayRecorder(Replay start, bool unbounded) : _replay(std::move(start)), _unbounded(unbounded) {
    _replay.frames.clear();
    _replay.events.clear();
    _replay.checks.clear();
    _replay.endFiles.clear();
}

// The observers capture this, so they must be gone before the recorder is.
ReplayRecorder::~ReplayRecorder() { Detach(); }

void ReplayRecorder::Attach(Input& input) {
    Detach();
    _input = &input;
    input.SetFeedObserver([this](const InputFeed& feed) { OnFeed(feed); });
    _focus = AppFocus::Changed().Add([this](bool focused) {
        ReplayEvent ev;
        ev.frame = FrameNow() + 1;
        ev.kind = ReplayEvent::Kind::Focus;
        ev.number = focused ? 1 : 0;
        Add(std::move(ev));
    });
}

void ReplayRecorder::Detach() {
    if (_input) _input->SetFeedObserver({});
    _input = nullptr;
    _focus = {};
}

bool ReplayRecorder::Room() {
    // The two lists count together: at 9999 entries one more is taken, at 10000 it is refused and
    // _full stays set from then on.
    if (_unbounded || _replay.events.size() + _replay.checks.size() < MaxKeptEntries) return true;
    _full = true;
    return false;
}

void ReplayRecorder::Add(ReplayEvent event) {
    if (!Room()) return;
    _replay.events.push_back(std::move(event));
}

void ReplayRecorder::OnFeed(const InputFeed& feed) {
    ReplayEvent ev;
    // Between frames 7 and 8 the engine's count is 7, so the feed gets 8; during frame 8's polling
    // the count is already 8.
    ev.frame = feed.polled ? FrameNow() : FrameNow() + 1;
    ev.phase = feed.polled ? ReplayPhase::Poll : ReplayPhase::BetweenFrames;
    ev.key = feed.key;
    ev.position = feed.position;
    switch (feed.kind) {
        case InputFeed::Kind::KeyDown: ev.kind = ReplayEvent::Kind::KeyDown; break;
        case InputFeed::Kind::KeyUp: ev.kind = ReplayEvent::Kind::KeyUp; break;
        case InputFeed::Kind::PointerDown: ev.kind = ReplayEvent::Kind::PointerDown; break;
        case InputFeed::Kind::PointerUp: ev.kind = ReplayEvent::Kind::PointerUp; break;
        case InputFeed::Kind::PointerMove: {
            if (!_input || !_input->PointerHeld()) return;
            ev.kind = ReplayEvent::Kind::PointerMove;
            if (!_replay.events.empty()) {
                ReplayEvent& last = _replay.events.back();
                // Only a move directly after another of the same frame and phase replaces it; a
                // key or press in between keeps both, so the order survives.
                if (last.kind == ReplayEvent::Kind::PointerMove && last.frame == ev.frame && last.phase == ev.phase) {
                    last.position = ev.position;
                    return;
                }
            }
            break;
        }
    }
    Add(std::move(ev));
}

void ReplayRecorder::FrameStepped(int ticks) { _replay.AddFrame(ticks); }

void ReplayRecorder::Screen(int width, int height) {
    // The remembered size starts at 0 by 0, so the first real size is recorded as a change.
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    ReplayEvent ev;
    ev.frame = FrameNow() + 1;
    ev.kind = ReplayEvent::Kind::Screen;
    ev.width = width;
    ev.height = height;
    Add(std::move(ev));
}

void ReplayRecorder::Option(long frame, const std::string& name, int value) {
    ReplayEvent ev;
    ev.frame = frame;
    ev.phase = _input && _input->Polling() ? ReplayPhase::Poll : ReplayPhase::Render;
    ev.kind = ReplayEvent::Kind::Option;
    ev.text = name;
    ev.number = value;
    Add(std::move(ev));
}

void ReplayRecorder::Line(long frame, const std::string& text) {
    ReplayEvent ev;
    ev.frame = frame;
    ev.phase = ReplayPhase::Poll;
    ev.kind = ReplayEvent::Kind::Line;
    ev.text = text;
    Add(std::move(ev));
}

void ReplayRecorder::Check(long frame, const std::string& name, const std::string& value) {
    if (!Room()) return;
    _replay.checks.push_back({frame, name, value});
}

Replay ReplayRecorder::Snapshot(ReplayFiles endFiles, bool afterTeardown) const {
    Replay out = _replay;
    // Events of a frame that never ran (the window closed before it) are dropped.
    const long last = out.FrameCount();
    // After 120 frames, a focus change stamped 121 is left out of this copy only; _replay keeps
    // it, and a snapshot taken after frame 121 includes it.
    std::erase_if(out.events, [last](const ReplayEvent& e) { return e.frame > last; });
    std::erase_if(out.checks, [last](const ReplayCheck& c) { return c.frame > last; });
    out.endFiles = std::move(endFiles);
    out.endsAfterTeardown = afterTeardown;
    return out;
}

}  // namespace engine
