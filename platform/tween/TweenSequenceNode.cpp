/*
 * Lays children and callbacks on one time axis and drives them from the sequence's own progress.
 * Inserting is open until the sequence starts, ends or gets a parent, and each insertion stretches
 * the pass to cover the new item. `Begin` sorts the items once; `Apply` then turns progress into a
 * pass time and moves each child to its local time, forwards or backwards depending on the time
 * shown before. `StartPass` and `ShowStart` rearm callbacks between passes.
 */
#include "platform/tween/TweenSequenceNode.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double Epsilon = 1e-6;
}

std::string TweenSequenceNode::CheckOpen() const {
    if (Killed()) return "the sequence has ended";
    if (Parent()) return "the sequence sits in another sequence";
    if (Locked()) return "the sequence has already started";
    return {};
}

std::string TweenSequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& child) {
    if (auto why = CheckOpen(); !why.empty()) return why;
    if (!child || child->Killed()) return "the tween has ended";
    if (child->Parent()) return "the tween already sits in a sequence";
    if (child->Locked()) return "the tween has already started";
    for (const TweenNode* n = this; n; n = n->Parent())
        if (n == child.get()) return "a sequence cannot contain itself";
    if (child->IsEndless()) {
        // An endless child would leave the sequence without an end.
        child->SetLoops(1, LoopType::Restart);
    }
    at = std::max(0.0, at);
    child->SetParent(this);
    // With a parent set and the lock taken, a later `Insert` of the same child is refused.
    child->Lock();
    _items.push_back({at, child, nullptr});
    // The pass only grows: in a 1 s pass, a 0.5 s child at 0.8 extends it to 1.3, while one at 0.2
    // leaves it at 1.
    SetDuration(std::max(End(), at + child->FullDuration()));
    return {};
}

std::string TweenSequenceNode::InsertCallback(double at, std::function<void()> fn) {
    if (auto why = CheckOpen(); !why.empty()) return why;
    if (!fn) return "the callback is empty";
    at = std::max(0.0, at);
    _items.push_back({at, nullptr, std::move(fn)});
    SetDuration(std::max(End(), at));
    return {};
}

std::string TweenSequenceNode::AppendInterval(double seconds) {
    if (auto why = CheckOpen(); !why.empty()) return why;
    SetDuration(End() + std::max(0.0, seconds));
    return {};
}

void TweenSequenceNode::Begin() {
    // Stability matters for equal times: such items keep the order they were placed in, which is
    // also the order their callbacks fire.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
}

void TweenSequenceNode::Apply(double eased) {
    double cur = std::clamp(eased, 0.0, 1.0) * LoopDuration();
    double prev = _time;
    _time = cur;
    if (cur >= prev) {
        for (auto& item : _items) {
            // Checked per item, because a callback that just ran may have ended the sequence.
            if (Killed()) return;
            if (cur + Epsilon < item.at) continue;
            if (item.callback) {
                // `fired` survives a step backwards within the pass, so an ease that dips and
                // climbs again does not run the callback twice.
                if (!item.fired) {
                    item.fired = true;
                    Fire(item.callback);
                }
                continue;
            }
            TweenNode& c = *item.tween;
            if (c.Killed()) continue;
            if (c.TargetGone()) {
                c.KillSilently();
                continue;
            }
            // Capped at the child's span, so a long step still lands on its end: a 0.5 s child at
            // 1, with the pass now at 2, goes to 0.5 and not 1.
            double target = std::min(std::max(0.0, cur - item.at), c.FullDuration());
            if (target < Epsilon) target = 0;  // reached this very step
            if (c.Completed() && target >= c.FullDuration()) continue;
            c.GoTo(target);
        }
    } else {
        // Reverse order lets the earlier of two children driving the same property write last,
        // leaving its value in place on the way back.
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
            if (Killed()) return;
            if (!it->tween) continue;
            TweenNode& c = *it->tween;
            if (c.Killed()) continue;
            if (c.TargetGone()) {
                c.KillSilently();
                continue;
            }
            double target = std::clamp(cur - it->at, 0.0, c.FullDuration());
            // Leaves alone the children whose local time has not changed, such as those the pass
            // has not reached, which stay at 0.
            if (c.Position() == target) continue;
            c.GoTo(target);
        }
    }
}

void TweenSequenceNode::StartPass(bool restart, bool forward) {
    if (restart) {
        ShowStart();
    } else if (forward) {
        // Without a restart the children keep their state and only callbacks are rearmed. A
        // backward pass rearms nothing, and `Apply` fires none while time falls.
        for (auto& item : _items) item.fired = false;
    }
}

void TweenSequenceNode::ShowStart() {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        it->fired = false;
        if (it->tween && !it->tween->Killed()) it->tween->Rewind();
    }
    // Below any clamped pass time, so the next `Apply` takes the forward branch even at 0 and
    // callbacks placed at 0 fire.
    _time = -1;
}

}  // namespace engine
