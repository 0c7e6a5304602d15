#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Frames of 1/60 s do not add up to round numbers in binary; a timeline this
// close to its end is at its end, so a 0.3 s tween ends on its 18th frame.
constexpr double Epsilon = 1e-6;
// A long frame on a very short endless loop skips the passes in between.
constexpr int MaxPassesPerMove = 1000;
}  // namespace

bool TweenNode::SetDelay(double seconds) {
    if (_locked) return false;
    _delay = seconds > 0 ? seconds : 0;
    return true;
}

bool TweenNode::SetLoops(int loops, LoopType type) {
    if (_locked) return false;
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
    return true;
}

double TweenNode::Elapsed(bool includeLoops) const {
    double p = std::max(0.0, _position - _delay);
    if (includeLoops || _duration <= 0) return p;
    if (_completed) return _duration;
    return std::max(0.0, p - _pass * _duration);
}

void TweenNode::Fire(std::function<void()>& slot) {
    if (!slot) return;
    auto fn = std::exchange(slot, nullptr);
    fn();
    if (!slot) slot = std::move(fn);
}

void TweenNode::GoTo(double position) {
    if (_killed) return;
    // The target may have died since the manager last looked (it learns at
    // the next step); never touch it, and end without a callback.
    if (TargetGone()) {
        KillSilently();
        return;
    }
    _locked = true;
    double full = FullDuration();
    if (position < 0) position = 0;
    if (!IsEndless() && position >= full - Epsilon) position = full;
    _position = position;

    if (!_began) {
        if (position + Epsilon < _delay) return;
        _began = true;
        Begin();
        if (_killed) return;
        Fire(onStart);
        if (_killed) return;
    }

    double p = std::max(0.0, position - _delay);
    int pass = 0;
    double local = 0;
    if (_duration <= 0) {
        pass = IsEndless() ? 0 : _loops - 1;
    } else {
        double q = std::min((p + Epsilon) / _duration, 2.0e9);
        pass = static_cast<int>(std::floor(q));
        local = std::max(0.0, p - pass * _duration);
        if (!IsEndless() && pass >= _loops) {
            pass = _loops - 1;
            local = _duration;
        }
    }

    if (pass > _pass) {
        if (pass - _pass > MaxPassesPerMove) {
            _completedLoops += pass - 1 - _pass;
            _pass = pass - 1;
        }
        while (_pass < pass) {
            ApplyPass(_pass, _duration);
            if (_killed) return;
            ++_pass;
            ++_completedLoops;
            Fire(onStepComplete);
            if (_killed) return;
            bool forward = !(_loopType == LoopType::Yoyo && _pass % 2 == 1);
            StartPass(_loopType == LoopType::Restart, forward);
            if (_killed) return;
        }
    } else if (pass < _pass) {
        // Only a parent running backwards (a Yoyo sequence) moves a child back.
        _pass = pass;
        _completedLoops = pass;
    }

    ApplyPass(_pass, local);
    if (_killed) return;
    Fire(onUpdate);
    if (_killed) return;

    bool done = !IsEndless() && position >= full;
    if (done && !_completed) {
        _completed = true;
        _completedLoops = _loops;
        Fire(onStepComplete);
        if (_killed) return;
        Fire(onComplete);
    } else if (!done) {
        _completed = false;
    }
}

void TweenNode::ApplyPass(int pass, double local) {
    double t = _duration > 0 ? local / _duration : 1.0;
    if (_loopType == LoopType::Yoyo && pass % 2 == 1) t = 1.0 - t;
    // Linear keeps double precision, so sequence callbacks land on their frame.
    Apply(_ease == Ease::Linear ? std::clamp(t, 0.0, 1.0) : Easing::Evaluate(_ease, static_cast<float>(t), _overshoot));
}

void TweenNode::Kill(bool complete) {
    if (_killed) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    if (complete && !IsEndless() && !_completed) GoTo(FullDuration());
    if (_killed) return;  // a completion callback killed it (and fired OnKill)
    _killed = true;
    Fire(onKill);
}

void TweenNode::Rewind() {
    if (TargetGone()) {
        KillSilently();
        return;
    }
    _position = 0;
    _pass = 0;
    _completedLoops = 0;
    _completed = false;
    if (_began) ShowStart();
}

}  // namespace engine
