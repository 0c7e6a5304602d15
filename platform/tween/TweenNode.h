#pragma once
// TweenNode: the timeline every tween runs on, single tweens and sequences
// alike. Game code never sees a node; it holds TweenHandles.
//
// A timeline is: a delay, then `loops` passes of `duration` seconds (endless
// when loops < 0), each pass eased from 0 to 1 (Yoyo passes of odd index run
// backwards). `GoTo(position)` moves it to a time, measured from its creation
// and delay included, and fires the callbacks it crosses, in this order:
// OnStart (when the delay is over), per pass OnStepComplete, OnUpdate after
// each move, OnComplete at the end. OnKill is fired by Kill.
//
// Owners: the manager holds root nodes, a sequence holds its children. A node
// whose target (SceneObject or Component) is destroyed dies silently: no
// callback runs, so none can reach into the dead target.
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/tween/Easing.h"

namespace engine {

class TweenSequenceNode;

enum class LoopType { Restart, Yoyo };

class TweenNode {
public:
    static constexpr double Endless = std::numeric_limits<double>::infinity();

    TweenNode(Ease ease, long createdFrame) : _ease(ease), _createdFrame(createdFrame) {}
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    // ----- configuration
    void SetEase(Ease ease, float overshoot) { _ease = ease; _overshoot = overshoot; }
    // Delay and loops shape the timeline; they are refused (false) once it
    // has started or was placed into a sequence.
    bool SetDelay(double seconds);
    bool SetLoops(int loops, LoopType type);
    void SetClock(ClockKind clock) { _clock = clock; }
    ClockKind Clock() const { return _clock; }
    void SetTarget(const void* key, std::shared_ptr<const LifeToken> life) {
        _targetKey = key;
        _targetLife = std::move(life);
    }
    bool HasTarget(const void* key) const { return key && _targetKey == key && !TargetGone(); }
    bool TargetGone() const { return _targetLife && !_targetLife->alive; }

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ----- playing
    void GoTo(double position);
    void Advance(double seconds) { GoTo(_position + seconds); }
    // Ends the tween; with `complete`, first jumps to its end (its values,
    // the sequence callbacks on the way and OnComplete). Then OnKill.
    void Kill(bool complete);
    // Ends the tween without any callback (target gone, failure, teardown).
    void KillSilently() { _killed = true; }
    void SetPaused(bool paused) { _paused = paused; }

    // ----- state
    bool Killed() const { return _killed; }
    bool Paused() const { return _paused; }
    bool Completed() const { return _completed; }
    bool Started() const { return _began; }
    // Delay, loops and relative values are fixed from the first step on.
    bool Locked() const { return _locked; }
    void Lock() { _locked = true; }
    long CreatedFrame() const { return _createdFrame; }
    bool IsEndless() const { return _loops < 0; }
    double Delay() const { return _delay; }
    double LoopDuration() const { return _duration; }
    double FullDuration() const { return IsEndless() ? Endless : _delay + _duration * _loops; }
    double Position() const { return _position; }
    double Elapsed(bool includeLoops) const;
    int CompletedLoops() const { return _completedLoops; }

    TweenSequenceNode* Parent() const { return _parent; }
    void SetParent(TweenSequenceNode* parent) { _parent = parent; }
    virtual TweenSequenceNode* AsSequence() { return nullptr; }

    // Short description for warnings ("Move tween", "sequence").
    virtual std::string Describe() const = 0;

protected:
    void SetDuration(double seconds) { _duration = seconds > 0 ? seconds : 0; }
    // Called once, when the delay is over: capture start values.
    virtual void Begin() {}
    // Shows the state at eased progress `eased` of the current pass.
    virtual void Apply(double eased) = 0;
    // A new pass begins; `restart`: it starts over from the beginning (not a
    // Yoyo turn); `forward`: it runs from 0 to 1.
    virtual void StartPass(bool restart, bool forward) { (void)restart; (void)forward; }
    // Shows the start values again, silently (see Rewind).
    virtual void ShowStart() {}
    // Back to before the first pass, start values shown, no callbacks. A
    // looping parent sequence does this to its children at each restart;
    // start values captured at the first pass are kept.
    void Rewind();
    // Calls a callback slot so that the callback may replace or clear it.
    static void Fire(std::function<void()>& slot);

    friend class TweenSequenceNode;

private:
    void ApplyPass(int pass, double local);

    Ease _ease;
    float _overshoot = Easing::DefaultOvershoot;
    double _delay = 0, _duration = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    ClockKind _clock = ClockKind::Game;
    const void* _targetKey = nullptr;  // identity for KillTweens; compared, never dereferenced
    std::shared_ptr<const LifeToken> _targetLife;
    TweenSequenceNode* _parent = nullptr;
    long _createdFrame;

    double _position = 0;
    int _pass = 0;             // index of the pass being shown
    int _completedLoops = 0;
    bool _began = false, _completed = false, _killed = false, _paused = false, _locked = false;
};

}  // namespace engine
