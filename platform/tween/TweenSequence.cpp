/*
 * Builds a sequence through a weak handle: a builder call locks the node, has it place a tween,
 * callback or gap, and returns the handle so calls can chain. `Append`, `Join` and `Insert` share
 * `Place`, which picks the start time. The node reports a refusal as text, which ends up as a
 * logged warning, so a refused call leaves the timeline unchanged and the chain continues.
 */
#include "platform/tween/TweenSequence.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/tween/TweenSequenceNode.h"

namespace engine {

namespace {
void Refused(const char* what, const std::string& why) {
    Log::Warning(std::string("Tween: ") + what + " ignored: " + why);
}
}  // namespace

// `keep` belongs to the caller and shares ownership of the node, so the raw pointer returned stays
// valid while `keep` lives.
TweenSequenceNode* TweenSequence::Node(std::shared_ptr<TweenNode>& keep) const {
    keep = Weak().lock();
    if (!keep || keep->Killed()) {
        Refused("adding to a sequence", "the sequence has ended");
        return nullptr;
    }
    return keep->AsSequence();
}

void TweenSequence::Place(bool join, float at, bool atGiven, const TweenHandle& tween) {
    const char* what = join ? "Join" : atGiven ? "Insert" : "Append";
    std::shared_ptr<TweenNode> keep;
    TweenSequenceNode* seq = Node(keep);
    if (!seq) return;
    auto child = tween.Weak().lock();
    // With A (1 s) appended, then B (2 s), B starts at 1. A `Join` now also starts at 1, while
    // another `Append` would start at 3.
    double when = join ? seq->LastAppendAt() : atGiven ? at : seq->End();
    std::string why = seq->Insert(when, child);
    if (!why.empty()) return Refused(what, why);
    // Set only after success, so a refused tween never moves the point that `Join` uses.
    if (!atGiven) seq->SetLastAppendAt(when);
}

TweenSequence& TweenSequence::Append(const TweenHandle& tween) {
    Place(false, 0, false, tween);
    return *this;
}

TweenSequence& TweenSequence::Join(const TweenHandle& tween) {
    Place(true, 0, false, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const TweenHandle& tween) {
    Place(false, atSeconds, true, tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    std::shared_ptr<TweenNode> keep;
    if (auto* seq = Node(keep))
        if (auto why = seq->AppendInterval(seconds); !why.empty()) Refused("AppendInterval", why);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
    std::shared_ptr<TweenNode> keep;
    if (auto* seq = Node(keep))
        if (auto why = seq->InsertCallback(seq->End(), std::move(fn)); !why.empty()) Refused("AppendCallback", why);
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    std::shared_ptr<TweenNode> keep;
    if (auto* seq = Node(keep))
        if (auto why = seq->InsertCallback(atSeconds, std::move(fn)); !why.empty()) Refused("InsertCallback", why);
    return *this;
}

}  // namespace engine
