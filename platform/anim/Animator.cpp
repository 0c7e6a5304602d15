// Animator playback. Sections:
//   binding     channels (object + property) found below the animator, rest pose, reading and writing
//   lifecycle   enable / disable / late frame
//   parameters  set and get by name
//   states      play, cross-fade, enter, transitions and their conditions
//   update      the per-frame step: transitions, time, events, exits
//   pose        sampling, blending and writing the channels
//   events      listeners
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Colored.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

using C = AnimatorController;

// Frame steps of 1/60 s do not add up exactly; moments this close count as reached.
constexpr double Epsilon = 1e-6;

// Vector channels use the first three of the four slots; the fourth is padded with 0 here and
// dropped again by ToVec.
C::Value FromVec(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Vec3 ToVec(const C::Value& v) { return {v[0], v[1], v[2]}; }
C::Value FromQuat(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat ToQuat(const C::Value& v) { return {v[0], v[1], v[2], v[3]}; }

// Mixes a into b by weight w: 0 gives a, 1 gives b. Positions, scales, colours and alpha blend
// slot by slot; rotations arrive as quaternions and need the branch below.
C::Value Blend(AnimatedProperty property, const C::Value& a, const C::Value& b, float w) {
    C::Value out{};
    if (property == AnimatedProperty::Rotation) {
        // Normalized lerp along the shorter way; fades are short, so this is
        // indistinguishable from a spherical blend.
        float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
        // A quaternion and its negative are the same rotation, so a negative dot means b is on the
        // far side. Flipping its sign keeps the blend from turning the long way round.
        float sign = dot < 0 ? -1.0f : 1.0f;
        float len = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            out[i] = a[i] * (1 - w) + b[i] * w * sign;
            len += out[i] * out[i];
        }
        len = std::sqrt(len);
        // Two rotations that cancel out leave a length near zero; dividing by it would put
        // infinities or NaN into the transform.
        if (len > 1e-6f)
            for (float& f : out) f /= len;
        return out;
    }
    for (std::size_t i = 0; i < 4; ++i) out[i] = Lerp(a[i], b[i], w);
    return out;
}

// "." and the empty path both mean the animator's own object. Folding them together lets tracks
// written either way share one channel.
std::string NormalPath(const std::string& path) { return path == "." ? std::string() : path; }

// The state name getters return references, so the empty answer needs a string that outlives the
// call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// ------------------------------------------------------------ binding

void Animator::SetController(AssetRef<const AnimatorController> controller) {
    // Has to come before Bind, which drops the old channels and reads the tree again. Otherwise
    // the last animated pose would be taken as the new rest pose and the true one lost.
    RestoreRest();
    _controller = std::move(controller);
    // Cleared before Bind, so the new controller's missing objects are reported even if the old
    // one had already warned under the same key.
    _warned.clear();
    _fading = false;
    Bind();
    // Bind resets the parameters only when their number differs, so without this call a controller
    // with the same number would inherit the old one's values.
    ResetParameters();
    if (IsActiveAndEnabled() && _controller)
        Enter(_controller->DefaultStateIndex(), 0);
    else
        _current = {};
    // Enter has already counted the active case; this also covers the inactive one, so an update
    // whose listener swapped the controller notices and stops.
    ++_generation;
}

// Resolves the controller's names to indices and builds one channel per distinct object path and
// property, shared by all states. The rest pose is read from the tree as it stands now, so callers
// that may have animated it must call RestoreRest first.
void Animator::Bind() {
    _bound = true;
    _channels.clear();
    _stateTracks.clear();
    _transitions.clear();
    _lengths.clear();
    _speedParameters.clear();
    if (!_controller) return;
    const C& c = *_controller;
    // A parameter's index is its offset in the controller's list, the same index that _parameters
    // uses.
    auto parameterIndex = [&](const std::string& name) {
        const C::Parameter* p = c.FindParameter(name);
        return p ? static_cast<int>(p - c.parameters.data()) : -1;
    };
    for (const C::State& st : c.states) {
        _lengths.push_back(st.Length());
        _speedParameters.push_back(st.speedParameter.empty() ? -1 : parameterIndex(st.speedParameter));
    }
    for (const C::Transition& tr : c.transitions) {
        // The entry points into the controller's own transition list, so it is valid only while
        // that controller is held and its list is unchanged.
        ResolvedTransition r{&tr, tr.from == C::AnyState ? -1 : c.StateIndex(tr.from), c.StateIndex(tr.to), {}};
        // An unknown source must not stay at -1, which stands for "Any" and would let the
        // transition fire from every state.
        if (tr.from != C::AnyState && r.from < 0) r.from = -2;
        for (const C::Condition& cond : tr.conditions) r.parameters.push_back(parameterIndex(cond.parameter));
        _transitions.push_back(std::move(r));
    }
    _stateTracks.resize(c.states.size());
    for (std::size_t s = 0; s < c.states.size(); ++s) {
        const C::State& st = c.states[s];
        for (std::size_t t = 0; t < st.tracks.size(); ++t) {
            const C::Track& track = st.tracks[t];
            std::string path = NormalPath(track.path);
            auto found = std::find_if(_channels.begin(), _channels.end(), [&](const Channel& ch) {
                return ch.path == path && ch.property == track.property;
            });
            std::size_t index = static_cast<std::size_t>(found - _channels.begin());
            if (found == _channels.end()) {
                Channel ch;
                ch.path = path;
                ch.property = track.property;
                // A target that is not found still gets a channel, with an empty reference, so the
                // indices in _stateTracks stay aligned. Read and Write skip it.
                SceneObject* target = path.empty() ? &Object() : Object().Find(path);
                if (!target) {
                    Warn("path:" + path, "Animator: no object '" + path + "' below '" + Object().Name() +
                                             "' for state '" + st.name + "'");
                } else {
                    ch.target = Ref<SceneObject>(target);
                    if (track.property == AnimatedProperty::Color || track.property == AnimatedProperty::Alpha) {
                        // The first coloured component found on the object takes the tint. The raw
                        // pointer is kept for use, and the component reference beside it tells
                        // Write whether the component still exists.
                        for (const auto& comp : target->Components())
                            if (auto* colored = dynamic_cast<Colored*>(comp.get())) {
                                ch.colored = colored;
                                ch.coloredOwner = Ref<Component>(comp.get());
                                break;
                            }
                        if (!ch.colored)
                            Warn("colour:" + path, "Animator: '" + (path.empty() ? Object().Name() : path) +
                                                       "' has nothing coloured to tint");
                    }
                    ch.rest = Read(ch);
                }
                _channels.push_back(std::move(ch));
            }
            // The channel may have just been added, so the rows grow before they are indexed; -1
            // marks states that do not animate it. If a state has two tracks for the same channel,
            // the later one replaces the earlier.
            for (auto& row : _stateTracks) row.resize(_channels.size(), -1);
            _stateTracks[s][index] = static_cast<int>(t);
        }
    }
    // Gives every state a full row even when the last states have no tracks, or when no state has
    // one.
    for (auto& row : _stateTracks) row.resize(_channels.size(), -1);
    // Fills the parameters on the first binding. On a Rebind with the same controller the count
    // matches, so values set by the game are kept.
    if (_parameters.size() != c.parameters.size()) ResetParameters();
}

// Resting the tree first keeps a half-played pose from becoming the new rest pose. The playing
// state, its time and the fade are not touched, so playback goes on from the same moment.
void Animator::Rebind() {
    RestoreRest();
    Bind();
}

// Writes back only the channels that playback has moved. Values already at rest are left alone,
// since something else may be driving them.
void Animator::RestoreRest() {
    for (Channel& c : _channels) {
        if (!c.atRest) Write(c, c.rest);
        c.atRest = true;
    }
}

// Triggers start unset whatever default was authored; the other kinds take their default.
void Animator::ResetParameters() {
    _parameters.clear();
    if (!_controller) return;
    for (const auto& p : _controller->parameters)
        _parameters.push_back(p.kind == AnimatorParameterKind::Trigger ? 0.0f : p.defaultValue);
}

// The current value in channel form: rotations as quaternions, alpha in the first slot. Gives
// zeros when the object is gone, and alpha 1 when nothing on it is coloured.
Animator::Value Animator::Read(const Channel& c) const {
    SceneObject* o = c.target.Get();
    if (!o) return {};
    switch (c.property) {
        case AnimatedProperty::Position: return FromVec(o->GetTransform().LocalPosition());
        case AnimatedProperty::Scale: return FromVec(o->GetTransform().LocalScale());
        case AnimatedProperty::Rotation: return FromQuat(o->GetTransform().LocalRotation());
        case AnimatedProperty::Color:
            if (c.colored) {
                Color col = c.colored->GetColor();
                return {col.r, col.g, col.b, col.a};
            }
            return {};
        case AnimatedProperty::Alpha: return {c.colored ? c.colored->Alpha() : 1.0f, 0, 0, 0};
    }
    return {};
}

// Does nothing once the target object is gone. Colour writes also check coloredOwner, because the
// plain pointer cannot show that its component was destroyed.
void Animator::Write(Channel& c, const Value& v) {
    SceneObject* o = c.target.Get();
    if (!o) return;
    switch (c.property) {
        case AnimatedProperty::Position: o->GetTransform().SetLocalPosition(ToVec(v)); break;
        case AnimatedProperty::Scale: o->GetTransform().SetLocalScale(ToVec(v)); break;
        case AnimatedProperty::Rotation: o->GetTransform().SetLocalRotation(ToQuat(v)); break;
        case AnimatedProperty::Color:
            if (c.colored && c.coloredOwner) c.colored->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case AnimatedProperty::Alpha:
            if (c.colored && c.coloredOwner) c.colored->SetAlpha(v[0]);
            break;
    }
}

// ------------------------------------------------------------ lifecycle

void Animator::OnCreate() {
    if (!_bound) Bind();
}

// Sets no pose itself; the default state's first values are written by the next Update.
void Animator::OnEnable() {
    ResetParameters();
    _fading = false;
    _from = {};
    if (_controller) Enter(_controller->DefaultStateIndex(), 0);
}

void Animator::OnDisable() {
    RestoreRest();
    _fading = false;
    _from = {};
    // When a listener disables the animator during an update, this makes FireEvent report a
    // change, so the update stops instead of posing over the restored tree.
    ++_generation;
}

void Animator::OnLateFrame() { Update(_useRealTime ? Time::RealDeltaTime() : Time::DeltaTime()); }

// ------------------------------------------------------------ parameters

void Animator::Warn(const std::string& key, const std::string& text) const {
    // The insert succeeds only the first time a key is seen, so a mistake repeated every frame is
    // logged once until the controller is changed.
    if (_warned.insert(key).second) Log::Warning(text, &Object());
}

// Shared lookup of the setters and getters: returns the index, or -1 after a warning when there is
// no controller, no such name or the kind does not fit. `action` only completes the message.
int Animator::ParameterIndex(const std::string& name, AnimatorParameterKind kind, const char* action) const {
    if (!_controller) {
        Warn("no controller", std::string("Animator on '") + Object().Name() + "' has no controller; cannot " +
                                  action + " '" + name + "'");
        return -1;
    }
    const auto& params = _controller->parameters;
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].name != name) continue;
        bool numeric = kind == AnimatorParameterKind::Float || kind == AnimatorParameterKind::Int;
        bool paramNumeric =
            params[i].kind == AnimatorParameterKind::Float || params[i].kind == AnimatorParameterKind::Int;
        // Floats and ints read and write each other, as numbers do.
        if (params[i].kind != kind && !(numeric && paramNumeric)) {
            Warn("kind:" + name, "Animator on '" + Object().Name() + "': parameter '" + name +
                                     "' is of another kind; cannot " + action + " it");
            return -1;
        }
        return static_cast<int>(i);
    }
    Warn("param:" + name, "Animator on '" + Object().Name() + "' has no parameter '" + name + "'");
    return -1;
}

void Animator::SetTrigger(const std::string& name) {
    int i = ParameterIndex(name, AnimatorParameterKind::Trigger, "set trigger");
    // The size check matters before the first binding, when the controller may be set but
    // _parameters is still empty. The setters then change nothing and the getters answer 0 or
    // false.
    if (i >= 0 && static_cast<std::size_t>(i) < _parameters.size()) _parameters[static_cast<std::size_t>(i)] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    int i = ParameterIndex(name, AnimatorParameterKind::Trigger, "reset trigger");
    if (i >= 0 && static_cast<std::size_t>(i) < _parameters.size()) _parameters[static_cast<std::size_t>(i)] = 0;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    int i = ParameterIndex(name, AnimatorParameterKind::Trigger, "read trigger");
    return i >= 0 && static_cast<std::size_t>(i) < _parameters.size() && _parameters[static_cast<std::size_t>(i)] != 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    int i = ParameterIndex(name, AnimatorParameterKind::Float, "set float");
    if (i < 0 || static_cast<std::size_t>(i) >= _parameters.size()) return;
    // An int parameter stays whole even when set as a float: 2.6 is stored as 3.
    if (_controller->parameters[static_cast<std::size_t>(i)].kind == AnimatorParameterKind::Int) value = std::round(value);
    _parameters[static_cast<std::size_t>(i)] = value;
}

float Animator::GetFloat(const std::string& name) const {
    int i = ParameterIndex(name, AnimatorParameterKind::Float, "read float");
    return i >= 0 && static_cast<std::size_t>(i) < _parameters.size() ? _parameters[static_cast<std::size_t>(i)] : 0.0f;
}

void Animator::SetBool(const std::string& name, bool value) {
    int i = ParameterIndex(name, AnimatorParameterKind::Bool, "set bool");
    if (i >= 0 && static_cast<std::size_t>(i) < _parameters.size())
        _parameters[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const {
    int i = ParameterIndex(name, AnimatorParameterKind::Bool, "read bool");
    return i >= 0 && static_cast<std::size_t>(i) < _parameters.size() && _parameters[static_cast<std::size_t>(i)] != 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    int i = ParameterIndex(name, AnimatorParameterKind::Int, "set integer");
    // Values are stored as floats, so whole numbers beyond 16,777,216 may lose their last digits.
    if (i >= 0 && static_cast<std::size_t>(i) < _parameters.size())
        _parameters[static_cast<std::size_t>(i)] = static_cast<float>(value);
}

int Animator::GetInteger(const std::string& name) const {
    int i = ParameterIndex(name, AnimatorParameterKind::Int, "read integer");
    // Reading a float parameter as an integer rounds to the nearest whole number, halves away from
    // zero: 2.5 gives 3.
    return i >= 0 && static_cast<std::size_t>(i) < _parameters.size()
               ? static_cast<int>(std::lround(_parameters[static_cast<std::size_t>(i)]))
               : 0;
}

bool Animator::HasParameter(const std::string& name) const { return _controller && _controller->FindParameter(name); }

// ------------------------------------------------------------ states

const std::string& Animator::CurrentStateName() const {
    if (!_controller || _current.state < 0) return Empty();
    return _controller->states[static_cast<std::size_t>(_current.state)].name;
}

const std::string& Animator::FadingFromName() const {
    if (!_controller || !_fading || _from.state < 0) return Empty();
    return _controller->states[static_cast<std::size_t>(_from.state)].name;
}

float Animator::NormalizedTime() const {
    if (!_controller || _current.state < 0) return 0;
    const C::State& st = _controller->states[static_cast<std::size_t>(_current.state)];
    double len = LengthOf(_current.state);
    // A loop's time keeps growing over its passes, while a one-shot is capped at its length and so
    // ends at 1.
    double t = st.loop ? _current.time : std::min(_current.time, len);
    return static_cast<float>(t / len);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    int i = _controller ? _controller->StateIndex(state) : -1;
    if (i < 0) {
        Warn("state:" + state, "Animator on '" + Object().Name() + "' has no state '" + state + "'");
        return;
    }
    if (!_bound) Bind();
    _fading = false;
    _from = {};
    // Normalized time counts whole passes: 1.25 on a loop of 2 seconds starts at 2.5 seconds, a
    // quarter into the second pass. Negative values start at 0.
    Enter(i, std::max(0.0f, normalizedTime) * _controller->states[static_cast<std::size_t>(i)].Length());
}

void Animator::CrossFade(const std::string& state, float seconds) {
    int i = _controller ? _controller->StateIndex(state) : -1;
    if (i < 0) {
        Warn("state:" + state, "Animator on '" + Object().Name() + "' has no state '" + state + "'");
        return;
    }
    if (!_bound) Bind();
    StartTransition(i, seconds);
}

// Makes `state` the playing one at `time` seconds, without touching the fade; callers set that up
// themselves. A negative state leaves nothing playing.
void Animator::Enter(int state, double time) {
    // Counted even when the same state is entered again, so a listener that restarts its own state
    // is noticed too.
    ++_generation;
    _current = {};
    if (state < 0) return;
    const C::State& st = _controller->states[static_cast<std::size_t>(state)];
    double len = st.Length();
    _current.state = state;
    _current.time = time;
    // Epsilon lets a start a hair short of a pass boundary count as the new pass rather than the
    // end of the old one.
    _current.pass = st.loop ? static_cast<long>(std::floor(time / len + Epsilon)) : 0;
    double local = st.loop ? time - static_cast<double>(_current.pass) * len : time;
    // Events before the starting moment count as passed; one right at it fires.
    while (_current.nextEvent < st.events.size() &&
           std::min<double>(st.events[_current.nextEvent].time, len) + Epsilon < local)
        ++_current.nextEvent;
}

// Starts `state` from its beginning and fades from what is showing now. Without a fade time, or
// with nothing playing to fade from, it switches at once.
void Animator::StartTransition(int state, float fade) {
    if (state < 0) return;
    if (fade <= 0 || _current.state < 0) {
        _fading = false;
        _from = {};
        Enter(state, 0);
        return;
    }
    if (_fading) {
        // Interrupting a fade: fade on from the pose as it stands.
        _frozen.assign(_channels.size(), {});
        _frozenAnimated.assign(_channels.size(), false);
        // Evaluate still needs the old _from, _fadeElapsed and _current, so the pose is captured
        // before they are overwritten. Halfway from 0 to 10, the new fade starts at 5 instead of
        // jumping to either end.
        for (std::size_t c = 0; c < _channels.size(); ++c) _frozenAnimated[c] = Evaluate(c, _frozen[c]);
        // A source state of -1 during a fade tells Evaluate to use the frozen values, and Update
        // to advance only the new state.
        _from = {};
    } else {
        _from = _current;
    }
    _fading = true;
    _fadeDuration = fade;
    _fadeElapsed = 0;
    Enter(state, 0);
}

// The state's own speed times its speed parameter, if it has one. Negative results become 0, so a
// state can stand still but not play backwards.
double Animator::StateSpeed(int state) const {
    const C::State& st = _controller->states[static_cast<std::size_t>(state)];
    double speed = st.speed;
    if (static_cast<std::size_t>(state) < _speedParameters.size()) {
        if (const int i = _speedParameters[static_cast<std::size_t>(state)]; i >= 0) speed *= ParameterValue(i);
    } else if (!st.speedParameter.empty()) {
        if (const C::Parameter* p = _controller->FindParameter(st.speedParameter))
            speed *= ParameterValue(static_cast<int>(p - _controller->parameters.data()));
    }
    return speed > 0 ? speed : 0;
}

float Animator::ParameterValue(int index) const {
    const auto i = static_cast<std::size_t>(index);
    // Falls back to the authored default when the parameters have not been filled yet.
    return i < _parameters.size() ? _parameters[i] : _controller->parameters[i].defaultValue;
}

double Animator::LengthOf(int state) const {
    const auto i = static_cast<std::size_t>(state);
    return i < _lengths.size() ? _lengths[i] : _controller->states[i].Length();
}

// Bools and triggers are stored as 0 or 1, so If and IfNot test against zero. Equals and NotEqual
// compare rounded numbers: 2.4 equals 2.
bool Animator::Holds(const C::Condition& c, float v) {
    switch (c.mode) {
        case AnimatorConditionMode::If: return v != 0;
        case AnimatorConditionMode::IfNot: return v == 0;
        case AnimatorConditionMode::Greater: return v > c.threshold;
        case AnimatorConditionMode::Less: return v < c.threshold;
        case AnimatorConditionMode::Equals: return std::lround(v) == std::lround(c.threshold);
        case AnimatorConditionMode::NotEqual: return std::lround(v) != std::lround(c.threshold);
    }
    return false;
}

// Returns the first match in authored order and changes nothing; Update consumes the triggers. A
// transition without conditions matches as soon as its source is playing.
const C::Transition* Animator::FindTransition() const {
    for (const ResolvedTransition& r : _transitions) {
        const C::Transition& tr = *r.transition;
        // Transitions to an unknown state are skipped. An unknown source, -2, never equals a
        // playing state and so fails the check below.
        if (r.to < 0) continue;
        if (r.from == -1) {
            if (!tr.toSelf && r.to == _current.state) continue;
        } else if (r.from != _current.state) {
            continue;
        }
        bool all = true;
        for (std::size_t k = 0; all && k < tr.conditions.size(); ++k) {
            const int p = r.parameters[k];
            // A condition on an unknown parameter never holds, so its transition cannot be taken,
            // not even with IfNot.
            all = p >= 0 && Holds(tr.conditions[k], ParameterValue(p));
        }
        if (all) return &tr;
    }
    return nullptr;
}

// ------------------------------------------------------------ update

bool Animator::FireEvent(const std::string& name) {
    // Comparing the counter before and after catches changes that the state index would miss, such
    // as replaying the same state. The check comes after both signals, so general listeners hear
    // the event even if a named one changed the state.
    long generation = _generation;
    if (auto it = _eventSignals.find(name); it != _eventSignals.end()) it->second();
    _anyEvent(name);
    return _generation == generation;
}

bool Animator::Advance(Playback& p, double stateSeconds) {
    const C::State& st = _controller->states[static_cast<std::size_t>(p.state)];
    const double len = LengthOf(p.state);
    // Fires the events of the pass in progress up to `local` (state seconds into the pass).
    auto fireUpTo = [&](double local) {
        while (p.nextEvent < st.events.size() &&
               std::min<double>(st.events[p.nextEvent].time, len) <= local + Epsilon) {
            // The index moves on before the listener runs. A listener may replace this playback,
            // and moving it afterwards would skip an event of the new state.
            const std::string& name = st.events[p.nextEvent++].name;
            if (!FireEvent(name)) return false;
        }
        return true;
    };
    // A one-shot's time runs on past its length, and Update uses the excess to find how long ago
    // the exit moment was. Events authored beyond the end fire at the end.
    if (!st.loop) {
        p.time += stateSeconds;
        return fireUpTo(p.time);
    }
    double remaining = stateSeconds;
    // Takes the step pass by pass, so events keep their order across the wrap. With length 1, time
    // 0.9, a step of 0.3 and events at 0.05 and 0.95: the first round fires 0.95 and leaves 0.2,
    // the second fires 0.05 and ends at time 1.2.
    for (int passes = 0;; ++passes) {
        double local = p.time - static_cast<double>(p.pass) * len;
        if (local + remaining + Epsilon < len) {
            p.time += remaining;
            return fireUpTo(p.time - static_cast<double>(p.pass) * len);
        }
        if (passes > 1000) {
            // A step of a thousand passes or more (a tiny state, a huge hitch):
            // skip ahead rather than call listeners without end.
            p.time += remaining;
            p.pass = static_cast<long>(std::floor(p.time / len));
            // Marks this pass's events as done, so none of the skipped ones fire late; they start
            // again with the next pass.
            p.nextEvent = st.events.size();
            return true;
        }
        if (!fireUpTo(len)) return false;
        remaining = std::max(0.0, remaining - (len - local));
        ++p.pass;
        // Set from the pass number rather than by adding, so rounding errors do not build up over
        // many loops.
        p.time = static_cast<double>(p.pass) * len;
        p.nextEvent = 0;
    }
}

void Animator::Update(double seconds) {
    if (!_controller || _current.state < 0) return;
    if (!_bound) Bind();
    // Ends an update whose state a listener changed: pose the new state, unless
    // the listener switched the animator off (which restored the rest pose).
    auto abandoned = [this] {
        if (Enabled() && Object().ActiveInHierarchy()) ApplyPose();
    };

    // At most one of these transitions is taken per update. Its triggers are cleared before time
    // advances, so a listener that sets one again during this update keeps it for the next.
    if (const C::Transition* tr = FindTransition()) {
        for (const C::Condition& c : tr->conditions)
            if (const C::Parameter* p = _controller->FindParameter(c.parameter))
                if (p->kind == AnimatorParameterKind::Trigger)
                    _parameters[static_cast<std::size_t>(p - _controller->parameters.data())] = 0;
        StartTransition(_controller->StateIndex(tr->to), tr->fade);
    }

    // Negative seconds count as 0, so time never runs backwards. The fade runs on this step alone,
    // while each state also applies its own speed.
    const double step = std::max(0.0, seconds) * _speed;
    if (_fading) {
        _fadeElapsed += step;
        // The state being left advances first, so its events of this frame come before those of
        // the new state. A frozen source has no time to advance.
        if (_from.state >= 0 && !Advance(_from, step * StateSpeed(_from.state))) return abandoned();
    }
    if (!Advance(_current, step * StateSpeed(_current.state))) return abandoned();

    // Looked up only now, since the transition above may have changed the playing state.
    const C::State& st = _controller->states[static_cast<std::size_t>(_current.state)];
    // Loops, states without an exit and unknown exit names all give -1 and stay where they are.
    int exit = st.loop || st.exitTo.empty() ? -1 : _controller->StateIndex(st.exitTo);
    double exitAt = static_cast<double>(st.exitTime) * LengthOf(_current.state);
    if (exit >= 0 && _current.time + Epsilon >= exitAt) {
        double speed = StateSpeed(_current.state);
        // The part of this frame after the exit moment belongs to the next state.
        double rest = speed > 0 ? std::max(0.0, _current.time - exitAt) / speed : 0.0;
        // Example: exit moment 0.5, state speed 2, time 0.49 and a step of 0.02 reach 0.53. The
        // 0.03 too much is 0.015 seconds of animator time, which goes to the fade and, at its own
        // speed, to the next state.
        StartTransition(exit, st.exitFade);
        if (_fading) _fadeElapsed += rest;
        if (rest > 0 && !Advance(_current, rest * StateSpeed(_current.state))) return abandoned();
    }

    // Checked after the exit above, so a fade shorter than the rest of the frame ends in the same
    // update.
    if (_fading && _fadeElapsed + Epsilon >= _fadeDuration) {
        _fading = false;
        _from = {};
    }
    ApplyPose();
}

// ------------------------------------------------------------ pose

bool Animator::Sample(const Playback& p, std::size_t channel, Value& out) const {
    if (p.state < 0) return false;
    const auto& row = _stateTracks[static_cast<std::size_t>(p.state)];
    if (channel >= row.size() || row[channel] < 0) return false;
    const C::State& st = _controller->states[static_cast<std::size_t>(p.state)];
    const C::Track& track = st.tracks[static_cast<std::size_t>(row[channel])];
    double len = LengthOf(p.state);
    // A loop is sampled within its current pass; a one-shot holds its last value once past the
    // end.
    double local = st.loop ? p.time - static_cast<double>(p.pass) * len : std::min(p.time, len);
    out = track.Sample(static_cast<float>(local));
    // Rotation tracks hold Euler angles, while channels, rest values and Blend work with
    // quaternions.
    if (track.property == AnimatedProperty::Rotation) out = FromQuat(Quat::Euler(ToVec(out)));
    return true;
}

bool Animator::Evaluate(std::size_t channel, Value& out) const {
    const Channel& ch = _channels[channel];
    Value to;
    bool hasTo = Sample(_current, channel, to);
    if (!_fading) {
        out = to;
        return hasTo;
    }
    Value from{};
    bool hasFrom;
    if (_from.state >= 0) {
        hasFrom = Sample(_from, channel, from);
    } else {
        hasFrom = channel < _frozenAnimated.size() && _frozenAnimated[channel];
        if (hasFrom) from = _frozen[channel];
    }
    if (!hasTo && !hasFrom) return false;
    // When only one side of the fade animates the channel, the rest value stands in for the other,
    // so the value glides to or from rest instead of jumping.
    if (!hasTo) to = ch.rest;
    if (!hasFrom) from = ch.rest;
    // The weight is the part of the fade already done: 0.05 of 0.2 seconds gives 0.25, which takes
    // a value from 0 to 10 to 2.5. It stops at 1 when a frame oversteps the end.
    float w = _fadeDuration > 0 ? static_cast<float>(std::min(1.0, _fadeElapsed / _fadeDuration)) : 1.0f;
    out = Blend(ch.property, from, to, w);
    return true;
}

// Animated channels are written on every update, even if unchanged, so playback wins over other
// writers. atRest makes the return to rest a single write.
void Animator::ApplyPose() {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& c = _channels[i];
        Value v;
        if (Evaluate(i, v)) {
            Write(c, v);
            c.atRest = false;
        } else if (!c.atRest) {
            Write(c, c.rest);
            c.atRest = true;
        }
    }
}

// ------------------------------------------------------------ events

Connection Animator::AddEventListener(const std::string& eventName, std::function<void()> fn) {
    // The first listener of a name creates its signal. Map entries do not move, so a listener may
    // add another name while FireEvent is calling one.
    return _eventSignals[eventName].Add(std::move(fn));
}

}  // namespace engine
