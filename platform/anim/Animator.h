#pragma once
// Animator: plays an AnimatorController on the shape tree below its object.
//
// Parameters: SetTrigger / SetFloat / SetBool / SetInteger by name. A trigger
// stays set until a transition that names it is taken (or ResetTrigger). An
// unknown name, or one of another kind, is a warning and changes nothing.
//
// One update (every late frame, after OnFrame, sequences and timers, so the
// triggers the game sets during a frame are seen in that frame):
//   1. the first transition, in authored order, whose source is the playing
//      state (or "Any") and whose conditions all hold is taken; it consumes
//      its triggers. "Any" transitions skip the state already playing unless
//      marked toSelf.
//   2. time advances by the frame's delta x the animator speed; each state's
//      own time by that x its speed (x its speed parameter). A state that is
//      fading out keeps playing until the fade ends.
//   3. events of both states fire at their authored times, exactly once per
//      pass, in time order, even when one frame steps over several; then a
//      one-shot state past its exit time moves to its exit state, which plays
//      the rest of the frame.
//   4. the pose is written: every value a playing state animates; a value no
//      playing state animates goes back to its rest pose once (the pose the
//      tree had when the animator bound to it) and is then left alone, so
//      tweens may own it.
// Runs on the game clock (still while the time scale is 0) unless set to the
// real-time clock.
//
// Listeners of an event run inside the update. They may set parameters (seen
// next update), play states or deactivate the object; the update stops
// where the state was changed under it.
//
// Enabling (again) starts the default state from the beginning with the
// parameters at their defaults; disabling puts the tree back to its rest pose.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace engine {

class Colored;

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    const AnimatorController* Controller() const { return _controller.get(); }
    // Binds to the tree and starts the default state (when active).
    void SetController(AssetRef<const AnimatorController> controller);

    // ---- parameters
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // ---- states
    // Jumps to a state at a normalized time, with no fade. Unknown: a warning.
    void Play(const std::string& state, float normalizedTime = 0);
    void CrossFade(const std::string& state, float seconds);
    // The playing state (during a fade: the one being faded to); "" when none.
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& state) const { return CurrentStateName() == state; }
    // Passes of the playing state so far: 0.5 halfway through the first, 1.25
    // a quarter into the second of a loop; a one-shot stops counting at its end.
    float NormalizedTime() const;
    bool IsInTransition() const { return _fading; }
    // The state being faded out of; "" when not fading or fading from an
    // interrupted fade.
    const std::string& FadingFromName() const;

    // ---- events
    // `fn` runs each time the named event of a playing state is reached.
    Connection AddEventListener(const std::string& eventName, std::function<void()> fn);
    // Every event, by name, after that name's own listeners.
    Event<const std::string&>& EventReached() { return _anyEvent; }

    // ---- clock
    bool UsesRealTime() const { return _useRealTime; }
    void SetUseRealTime(bool real) { _useRealTime = real; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed < 0 ? 0 : speed; }
    // Runs one update of `seconds` by hand (the frame loop calls it itself).
    void Update(double seconds);

    // Puts the tree back to rest, finds the animated objects again and takes
    // their current values as the new rest pose (after the tree was rebuilt).
    void Rebind();

    friend void RegisterAnimTypes();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    using Value = AnimatorController::Value;

    // One animated value of one object.
    struct Channel {
        std::string path;
        AnimatedProperty property;
        Ref<SceneObject> target;
        Ref<Component> coloredOwner;  // keeps `colored` checkable
        Colored* colored = nullptr;
        Value rest{};
        bool atRest = true;  // the rest value is written and nothing animates it
    };
    struct Playback {
        int state = -1;
        double time = 0;   // state seconds since it started (all passes)
        long pass = 0;     // loops: the pass `time` is in
        std::size_t nextEvent = 0;  // events of this pass below this index have fired
    };

    void Bind();
    void RestoreRest();
    void ResetParameters();
    void Enter(int state, double time);
    void StartTransition(int state, float fade);
    const AnimatorController::Transition* FindTransition() const;
    static bool Holds(const AnimatorController::Condition& c, float value);
    double StateSpeed(int state) const;
    // Advances `p` by `stateSeconds`, firing its events. False when a
    // listener changed the animator's state (the caller stops).
    bool Advance(Playback& p, double stateSeconds);
    bool FireEvent(const std::string& name);
    bool Sample(const Playback& p, std::size_t channel, Value& out) const;
    // The blended value of a channel now; false when nothing animates it.
    bool Evaluate(std::size_t channel, Value& out) const;
    void ApplyPose();
    void Write(Channel& c, const Value& v);
    Value Read(const Channel& c) const;
    int ParameterIndex(const std::string& name, AnimatorParameterKind kind, const char* action) const;
    void Warn(const std::string& key, const std::string& text) const;

    AssetRef<const AnimatorController> _controller;
    bool _useRealTime = false;
    float _speed = 1;

    // Names of the controller resolved once, at binding, for the frame's use.
    struct ResolvedTransition {
        const AnimatorController::Transition* transition;
        int from;  // state index; -1 for "Any", -2 for an unknown state
        int to;    // state index; -1 for an unknown state
        std::vector<int> parameters;  // per condition: parameter index, or -1
    };
    double LengthOf(int state) const;
    float ParameterValue(int index) const;

    bool _bound = false;
    std::vector<ResolvedTransition> _transitions;
    std::vector<double> _lengths;           // by state: State::Length()
    std::vector<int> _speedParameters;      // by state: index of its speed parameter, or -1
    std::vector<Channel> _channels;
    std::vector<std::vector<int>> _stateTracks;  // [state][channel] -> track index, or -1
    std::vector<float> _parameters;              // by controller parameter index; triggers 0 / 1
    Playback _current;
    bool _fading = false;
    Playback _from;  // live source of the fade, when _from.state >= 0
    std::vector<Value> _frozen;       // source of a fade that interrupted a fade
    std::vector<bool> _frozenAnimated;
    double _fadeDuration = 0, _fadeElapsed = 0;
    long _generation = 0;  // bumped at every change of state, to notice changes made by listeners
    std::map<std::string, Signal<>> _eventSignals;
    Signal<const std::string&> _anyEvent;
    mutable std::set<std::string> _warned;
};

}  // namespace engine
