#pragma once
// TweenSequence: a handle to a sequence, a timeline of tweens and callbacks.
//
//   auto seq = Tween::Sequence();
//   seq.Append(Tween::Scale(t, 0, 0.4f)).Join(Tween::Fade(shape, 0, 0.4f))
//      .AppendInterval(0.2f).AppendCallback([&] { obj.SetActive(false); });
//
// Append puts a tween after everything placed so far; Join runs it together
// with the tween appended last (same start); Insert places it at a time.
// Tweens placed in a sequence belong to it: they run on its clock, start when
// the sequence's time reaches them, and their own delay and finite loops are
// part of their span (endless loops become one pass). The sequence's layout
// is fixed at its first step. Its time runs linearly unless given an ease.
#include <functional>

#include "platform/tween/TweenHandle.h"

namespace engine {

class TweenSequenceNode;

class TweenSequence : public TweenHandle {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::weak_ptr<TweenNode> node) : TweenHandle(std::move(node)) {}

    TweenSequence& Append(const TweenHandle& tween);
    TweenSequence& Join(const TweenHandle& tween);
    TweenSequence& Insert(float atSeconds, const TweenHandle& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> fn);
    TweenSequence& InsertCallback(float atSeconds, std::function<void()> fn);

    // The handle's setters, returning the sequence so building can go on.
    TweenSequence& SetEase(Ease ease, float overshoot = Easing::DefaultOvershoot) { TweenHandle::SetEase(ease, overshoot); return *this; }
    TweenSequence& SetDelay(float seconds) { TweenHandle::SetDelay(seconds); return *this; }
    TweenSequence& SetLoops(int loops, LoopType type = LoopType::Restart) { TweenHandle::SetLoops(loops, type); return *this; }
    TweenSequence& SetUpdate(bool realTime) { TweenHandle::SetUpdate(realTime); return *this; }
    TweenSequence& SetUpdate(ClockKind clock) { TweenHandle::SetUpdate(clock); return *this; }
    TweenSequence& SetTarget(const SceneObject& target) { TweenHandle::SetTarget(target); return *this; }
    TweenSequence& SetTarget(const Component& target) { TweenHandle::SetTarget(target); return *this; }
    TweenSequence& OnStart(std::function<void()> fn) { TweenHandle::OnStart(std::move(fn)); return *this; }
    TweenSequence& OnUpdate(std::function<void()> fn) { TweenHandle::OnUpdate(std::move(fn)); return *this; }
    TweenSequence& OnStepComplete(std::function<void()> fn) { TweenHandle::OnStepComplete(std::move(fn)); return *this; }
    TweenSequence& OnComplete(std::function<void()> fn) { TweenHandle::OnComplete(std::move(fn)); return *this; }
    TweenSequence& OnKill(std::function<void()> fn) { TweenHandle::OnKill(std::move(fn)); return *this; }

private:
    TweenSequenceNode* Node(std::shared_ptr<TweenNode>& keep) const;
    void Place(bool join, float at, bool atGiven, const TweenHandle& tween);
};

}  // namespace engine
