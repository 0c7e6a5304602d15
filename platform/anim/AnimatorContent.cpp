// Authored form of animator controllers and the Animator component.
//
// The controller's sections refer to each other by name. They are checked
// as they are read, relying on the JSON library keeping object keys sorted:
// "defaultState", then "parameters", then "states", then "transitions", so
// each section only refers to sections already read.
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/content/HookActions.h"
#include "platform/content/TypeRegistry.h"

namespace engine {

static_assert(!std::is_same_v<ContentJson, nlohmann::ordered_json>,
              "controller sections are checked in sorted key order");

namespace {

using C = AnimatorController;

const char* KindName(AnimatorParameterKind k) {
    switch (k) {
        case AnimatorParameterKind::Trigger: return "Trigger";
        case AnimatorParameterKind::Float: return "Float";
        case AnimatorParameterKind::Bool: return "Bool";
        case AnimatorParameterKind::Int: return "Int";
    }
    return "?";
}

// Accepts three shapes and records how many entries were authored without judging the count:
// "keys" sorts before "property", so the track's property is not known yet when its keys are read.
// CheckTrack compares valueSize with it later. 0.5 gives {0.5, 0, 0, 0} with size 1; [1, 2, 3]
// gives {1, 2, 3, 0} with size 3.
void ReadKeyValue(C::Key& key, const ContentJson& j, ReadContext& ctx) {
    key.value = {};
    if (j.is_number()) {
        key.value[0] = j.get<float>();
        key.valueSize = 1;
        return;
    }
    if (j.is_string()) {
        Color c;
        ReadValue(c, j, ctx);
        key.value = {c.r, c.g, c.b, c.a};
        key.valueSize = 4;
        return;
    }
    // Relies on Fail not returning: value has four entries, and a longer list would make the loop
    // below write past them.
    if (!j.is_array() || j.empty() || j.size() > 4)
        ctx.Fail("expected a number, a list of 1 to 4 numbers or a colour, got " + content_detail::Describe(j));
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto s = ctx.Enter(i);
        key.value[i] = content_detail::Number(j[i], ctx);
    }
    key.valueSize = static_cast<int>(j.size());
}

void ReadEase(C::Key& key, const ContentJson& j, ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected the name of an ease (\"Linear\", \"OutQuad\", ...), got " +
                                 content_detail::Describe(j));
    auto e = Easing::Parse(j.get<std::string>());
    if (!e) ctx.Fail("unknown ease '" + j.get<std::string>() + "'");
    key.ease = *e;
}

// Stores bools as 1 or 0 and anything else as the number given, without looking at p.kind:
// "default" sorts before "kind", so the kind may still be its initial Float here. ReadParameters
// matches the two once the whole record is read.
void ReadParameterDefault(C::Parameter& p, const ContentJson& j, ReadContext& ctx) {
    if (j.is_boolean()) {
        p.defaultValue = j.get<bool>() ? 1.0f : 0.0f;
        return;
    }
    p.defaultValue = content_detail::Number(j, ctx);
}

// Reads the complete list first, then checks it, since a default can only be judged when its kind
// is known. Speed parameters and transition conditions are later looked up by these names, hence
// no empty or repeated ones.
void ReadParameters(C& c, const ContentJson& j, ReadContext& ctx) {
    ReadValue(c.parameters, j, ctx);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < c.parameters.size(); ++i) {
        auto si = ctx.Enter(i);
        const C::Parameter& p = c.parameters[i];
        if (p.name.empty()) {
            auto s = ctx.Enter("name");
            ctx.Fail("a parameter needs a name");
        }
        if (!seen.insert(p.name).second) {
            auto s = ctx.Enter("name");
            ctx.Fail("parameter '" + p.name + "' is declared twice");
        }
        auto s = ctx.Enter("default");
        if (p.kind == AnimatorParameterKind::Trigger && p.defaultValue != 0)
            ctx.Fail("a trigger starts unset and has no default");
        // Authored 0 and 1 pass as well as false and true, as both end up as the same floats; 0.5
        // fails.
        if (p.kind == AnimatorParameterKind::Bool && p.defaultValue != 0 && p.defaultValue != 1)
            ctx.Fail("a Bool default is true or false");
        // Whole means equal to its own floor: 3 passes, 2.5 floors to 2 and fails, -2.5 floors to
        // -3 and fails.
        if (p.kind == AnimatorParameterKind::Int && p.defaultValue != std::floor(p.defaultValue))
            ctx.Fail("an Int default is a whole number");
    }
}

// Checks a track's keys against its property and completes colours given without alpha, which is
// why the track is not const. It has to run after the track is fully read, when its property is
// final.
void CheckTrack(C::Track& t, ReadContext& ctx) {
    auto sk = ctx.Enter("keys");
    if (t.keys.empty()) ctx.Fail("a track needs at least one key");
    int need = C::ValueSize(t.property);
    for (std::size_t k = 0; k < t.keys.size(); ++k) {
        auto s = ctx.Enter(k);
        C::Key& key = t.keys[k];
        if (k > 0 && key.time < t.keys[k - 1].time) {
            auto st = ctx.Enter("time");
            ctx.Fail("key times must not go back");
        }
        // Three numbers are accepted in place of four for Color alone. ReadKeyValue left the
        // fourth entry at 0, which would be fully transparent, so it is set to 1 below: [1, 0, 0]
        // becomes {1, 0, 0, 1}.
        bool colorWithoutAlpha = t.property == AnimatedProperty::Color && key.valueSize == 3;
        if (key.valueSize != need && !colorWithoutAlpha) {
            auto sv = ctx.Enter("value");
            ctx.Fail("this property takes " + std::to_string(need) + " number(s) per key, got " +
                     std::to_string(key.valueSize));
        }
        if (colorWithoutAlpha) key.value[3] = 1;
    }
}

// Works in passes: ReadValue fills the whole list, each state is checked on its own, then exit
// links and the default state are resolved. Needs c.parameters and c.defaultState to be filled
// already.
void ReadStates(C& c, const ContentJson& j, ReadContext& ctx) {
    ReadValue(c.states, j, ctx);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < c.states.size(); ++i) {
        auto si = ctx.Enter(i);
        C::State& st = c.states[i];
        auto failAt = [&](const char* field, const std::string& problem) {
            auto s = ctx.Enter(field);
            ctx.Fail(problem);
        };
        if (st.name.empty()) failAt("name", "a state needs a name");
        if (st.name == C::AnyState) failAt("name", "'Any' names every state in transitions; pick another name");
        if (!seen.insert(st.name).second) failAt("name", "state '" + st.name + "' is declared twice");
        if (st.duration < 0) failAt("duration", "a duration cannot be negative");
        if (st.speed < 0) failAt("speed", "states do not play backwards; the speed cannot be negative");
        if (!st.speedParameter.empty()) {
            const C::Parameter* p = c.FindParameter(st.speedParameter);
            if (!p)
                failAt("speedParameter", "no parameter '" + st.speedParameter + "'");
            else if (p->kind != AnimatorParameterKind::Float)
                failAt("speedParameter", "'" + st.speedParameter + "' is a " + KindName(p->kind) + ", not a Float");
        }
        // Two tracks writing the same property of the same object would compete, so each pair of
        // path and property may occur once per state.
        std::set<std::pair<std::string, AnimatedProperty>> channels;
        for (std::size_t t = 0; t < st.tracks.size(); ++t) {
            auto s1 = ctx.Enter("tracks");
            auto s2 = ctx.Enter(t);
            CheckTrack(st.tracks[t], ctx);
            // "" and "." both mean the animator's own object and are folded into one spelling;
            // otherwise a Position track on each would pass as two channels.
            std::string path = st.tracks[t].path == "." ? "" : st.tracks[t].path;
            if (!channels.insert({path, st.tracks[t].property}).second)
                failAt("property", "another track of this state already animates this property of '" +
                                       st.tracks[t].path + "'");
        }
        // Puts events in the ascending order State::events promises, whatever order they were
        // authored in. Being stable, it keeps events of equal time in authored order: A at 0.5, B
        // at 0.2, C at 0.5 becomes B, A, C.
        std::stable_sort(st.events.begin(), st.events.end(),
                         [](const C::Event& a, const C::Event& b) { return a.time < b.time; });
        for (std::size_t e = 0; e < st.events.size(); ++e) {
            auto s1 = ctx.Enter("events");
            auto s2 = ctx.Enter(e);
            if (st.events[e].name.empty()) failAt("name", "an event needs a name");
            if (st.events[e].time < 0) failAt("time", "an event time cannot be negative");
        }
    }
    // Names between states, now that all are known.
    for (std::size_t i = 0; i < c.states.size(); ++i) {
        auto si = ctx.Enter(i);
        const C::State& st = c.states[i];
        // An empty exitTo is valid and means the end is held. The link may point to a later state
        // or to the state itself, as the full list is searched.
        if (!st.exitTo.empty() && c.StateIndex(st.exitTo) < 0) {
            auto s = ctx.Enter("exitTo");
            ctx.Fail("no state '" + st.exitTo + "'");
        }
    }
    // "defaultState" is read before any state exists, so its name can only be checked here. An
    // empty one passes and stands for the first state.
    if (!c.defaultState.empty() && c.StateIndex(c.defaultState) < 0)
        ctx.Fail("the default state '" + c.defaultState + "' is not among the states");
}

// Resolves names against the states and parameters already in c, then checks that each condition's
// mode suits its parameter's kind. A transition without conditions passes.
void ReadTransitions(C& c, const ContentJson& j, ReadContext& ctx) {
    ReadValue(c.transitions, j, ctx);
    for (std::size_t i = 0; i < c.transitions.size(); ++i) {
        auto si = ctx.Enter(i);
        const C::Transition& tr = c.transitions[i];
        if (tr.from != C::AnyState && c.StateIndex(tr.from) < 0) {
            auto s = ctx.Enter("from");
            ctx.Fail("no state '" + tr.from + "' (or \"Any\")");
        }
        // "Any" is only a source: here it is refused like an unknown name, since ReadStates allows
        // no state called that. An empty target fails the same way.
        if (c.StateIndex(tr.to) < 0) {
            auto s = ctx.Enter("to");
            ctx.Fail("no state '" + tr.to + "'");
        }
        if (tr.fade < 0) {
            auto s = ctx.Enter("fade");
            ctx.Fail("a fade cannot be negative");
        }
        for (std::size_t k = 0; k < tr.conditions.size(); ++k) {
            auto s1 = ctx.Enter("conditions");
            auto s2 = ctx.Enter(k);
            const C::Condition& cond = tr.conditions[k];
            const C::Parameter* p = c.FindParameter(cond.parameter);
            if (!p) {
                auto s = ctx.Enter("parameter");
                ctx.Fail("no parameter '" + cond.parameter + "'");
            }
            using M = AnimatorConditionMode;
            // Starts false so that a kind the switch does not handle is refused. A Float with
            // Equals fails, whereas an Int with Equals passes.
            bool ok = false;
            switch (p->kind) {
                case AnimatorParameterKind::Trigger: ok = cond.mode == M::If; break;
                case AnimatorParameterKind::Bool: ok = cond.mode == M::If || cond.mode == M::IfNot; break;
                case AnimatorParameterKind::Float: ok = cond.mode == M::Greater || cond.mode == M::Less; break;
                case AnimatorParameterKind::Int:
                    ok = cond.mode != M::If && cond.mode != M::IfNot;
                    break;
            }
            if (!ok) {
                auto s = ctx.Enter("mode");
                ctx.Fail(std::string("this mode does not apply to the ") + KindName(p->kind) + " '" + p->name +
                         "' (Trigger: If; Bool: If, IfNot; Float: Greater, Less; Int: Greater, Less, Equals, NotEqual)");
            }
        }
    }
}

}  // namespace

namespace {

// An authored hook's "animatorTrigger": object (with an Animator), trigger
// (a trigger parameter of its controller).
std::function<void(const HookCall&)> ReadAnimatorTrigger(HookArgs& args) {
    const std::string trigger = args.Text("trigger");
    // This check receives a ReadContext, so a wrong object or trigger name is reported while
    // content is read and not when the hook fires.
    auto object = args.Object("object", true, [trigger](SceneObject& o, ReadContext& ctx) {
        const Animator* animator = o.GetComponent<Animator>();
        if (!animator) ctx.Fail("object '" + o.Name() + "' has no Animator");
        const AnimatorController* controller = animator->Controller();
        // An Animator without a controller passes, as there are no parameters to compare with.
        // With one, a Bool of that name still fails.
        const AnimatorController::Parameter* p = controller ? controller->FindParameter(trigger) : nullptr;
        if (controller && (!p || p->kind != AnimatorParameterKind::Trigger))
            ctx.Fail("the Animator of '" + o.Name() + "' has no trigger '" + trigger + "'");
    });
    // Looks up the object and its Animator at each call instead of keeping an Animator pointer; if
    // either is missing, the call does nothing.
    return [object, trigger](const HookCall& call) {
        if (SceneObject* o = object(call))
            if (Animator* animator = o->GetComponent<Animator>()) animator->SetTrigger(trigger);
    };
}

}  // namespace

// Has to run before content using these types is read. The strings are the names authors write in
// content files, so renaming one breaks existing files, while the C++ members can be renamed
// freely.
void RegisterAnimTypes() {
    HookActions::Register("animatorTrigger", ReadAnimatorTrigger);
    RegisterEnum<AnimatorParameterKind>("AnimatorParameterKind", {{"Trigger", AnimatorParameterKind::Trigger},
                                                                  {"Float", AnimatorParameterKind::Float},
                                                                  {"Bool", AnimatorParameterKind::Bool},
                                                                  {"Int", AnimatorParameterKind::Int}});
    RegisterEnum<AnimatorConditionMode>("AnimatorConditionMode", {{"If", AnimatorConditionMode::If},
                                                                  {"IfNot", AnimatorConditionMode::IfNot},
                                                                  {"Greater", AnimatorConditionMode::Greater},
                                                                  {"Less", AnimatorConditionMode::Less},
                                                                  {"Equals", AnimatorConditionMode::Equals},
                                                                  {"NotEqual", AnimatorConditionMode::NotEqual}});
    RegisterEnum<AnimatedProperty>("AnimatedProperty", {{"Position", AnimatedProperty::Position},
                                                        {"Scale", AnimatedProperty::Scale},
                                                        {"Rotation", AnimatedProperty::Rotation},
                                                        {"Color", AnimatedProperty::Color},
                                                        {"Alpha", AnimatedProperty::Alpha}});

    RegisterRecord<C::Parameter>("AnimatorParameter")
        .Field("name", &C::Parameter::name)
        .Field("kind", &C::Parameter::kind)
        .Custom("default", ReadParameterDefault);
    // valueSize is not registered: ReadKeyValue derives it from the shape of the value, so an
    // author cannot state it.
    RegisterRecord<C::Key>("AnimatorKey")
        .Field("time", &C::Key::time)
        .Custom("value", ReadKeyValue)
        .Custom("ease", ReadEase);
    RegisterRecord<C::Track>("AnimatorTrack")
        .Field("path", &C::Track::path)
        .Field("property", &C::Track::property)
        .Field("keys", &C::Track::keys);
    RegisterRecord<C::Event>("AnimatorEvent").Field("name", &C::Event::name).Field("time", &C::Event::time);
    RegisterRecord<C::State>("AnimatorState")
        .Field("name", &C::State::name)
        .Field("duration", &C::State::duration)
        .Field("loop", &C::State::loop)
        .Field("speed", &C::State::speed)
        .Field("speedParameter", &C::State::speedParameter)
        .Field("exitTo", &C::State::exitTo)
        .Field("exitTime", &C::State::exitTime)
        .Field("exitFade", &C::State::exitFade)
        .Field("tracks", &C::State::tracks)
        .Field("events", &C::State::events);
    RegisterRecord<C::Condition>("AnimatorCondition")
        .Field("parameter", &C::Condition::parameter)
        .Field("mode", &C::Condition::mode)
        .Field("threshold", &C::Condition::threshold);
    RegisterRecord<C::Transition>("AnimatorTransition")
        .Field("from", &C::Transition::from)
        .Field("to", &C::Transition::to)
        .Field("conditions", &C::Transition::conditions)
        .Field("fade", &C::Transition::fade)
        .Field("toSelf", &C::Transition::toSelf);
    // The order of this list does not decide the reading order; the sorted keys do. A new section
    // that refers to another needs a key that sorts after it.
    RegisterRecord<C>("AnimatorController")
        .Field("defaultState", &C::defaultState)
        .Custom("parameters", ReadParameters)
        .Custom("states", ReadStates)
        .Custom("transitions", ReadTransitions);

    RegisterComponent<Animator>("Animator")
        .Field("_controller", &Animator::_controller)
        .Field("_useRealTime", &Animator::_useRealTime)
        .Field("_speed", &Animator::_speed);
}

}  // namespace engine
