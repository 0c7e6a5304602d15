#pragma once
// AnimatorController: the authored state machine an Animator plays. It is a
// shared asset ({"type": "AnimatorController", ...} under content/, named by
// path from each Animator), so every copy of a monster uses the same one and
// holds only its own playback state.
//
//   parameters   named values the game sets: Trigger (set until a transition
//                consumes it), Float, Bool, Int
//   states       each a timeline: tracks that move, scale, rotate or tint
//                objects below the animator ("Body/ArmL"), with keyframes and
//                eases; looping or one-shot (with an optional exit state);
//                a speed, optionally multiplied by a Float parameter; events
//                by name at authored times
//   transitions  from a state (or "Any") to another when all conditions
//                hold, with an optional cross-fade
//
// Times are seconds at speed 1. The loader checks every name a state or
// transition refers to, so a loaded controller is consistent.
#include <array>
#include <string>
#include <vector>

#include "platform/tween/Easing.h"

namespace engine {

enum class AnimatorParameterKind { Trigger, Float, Bool, Int };
// If: a trigger is set or a bool is true. IfNot: a bool is false.
// Greater / Less / Equals / NotEqual compare a float or int with `threshold`.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
// Position, Scale: local, [x, y, z]. Rotation: local Euler degrees [x, y, z],
// interpolated per angle, so a track may turn through 720. Color: the main
// colour of the target's Colored component. Alpha: only its alpha.
enum class AnimatedProperty { Position, Scale, Rotation, Color, Alpha };

struct AnimatorController {
    static constexpr const char* AnyState = "Any";

    struct Parameter {
        std::string name;
        AnimatorParameterKind kind = AnimatorParameterKind::Float;
        float defaultValue = 0;  // bools: 0 or 1
    };

    using Value = std::array<float, 4>;

    struct Key {
        float time = 0;
        Value value{};  // as many leading entries as the property has
        Ease ease = Ease::Linear;  // the curve from this key to the next
        int valueSize = 0;         // entries authored; the loader checks it against the property
    };

    struct Track {
        std::string path;  // below the animator's object; "" or "." is the object itself
        AnimatedProperty property = AnimatedProperty::Position;
        std::vector<Key> keys;  // ascending times
        // The value at `time`; before the first key the first, after the last the last.
        Value Sample(float time) const;
    };

    struct Event {
        std::string name;
        float time = 0;  // within one pass of the state
    };

    struct State {
        std::string name;
        float duration = 0;  // one pass; 0 = the time of the last key of any track
        bool loop = false;
        float speed = 1;
        std::string speedParameter;  // a Float parameter multiplying `speed`, or ""
        std::string exitTo;          // one-shot: the state that follows at `exitTime`, or "" to hold the end
        float exitTime = 1;          // normalized
        float exitFade = 0;          // cross-fade seconds of the exit
        std::vector<Track> tracks;
        std::vector<Event> events;  // ascending times after loading
        float Length() const;       // the pass length actually used (never below 1e-4)
    };

    struct Condition {
        std::string parameter;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };

    struct Transition {
        std::string from = AnyState;  // a state name or "Any"
        std::string to;
        std::vector<Condition> conditions;  // all must hold; triggers among them are consumed
        float fade = 0;                     // cross-fade seconds
        bool toSelf = false;  // from "Any": may restart the state it leads to while that plays
    };

    std::string defaultState;  // "" = the first state
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;

    int StateIndex(const std::string& name) const;  // -1 when unknown
    int DefaultStateIndex() const;                  // -1 without states
    const Parameter* FindParameter(const std::string& name) const;
    // How many leading entries of Key::value the property uses.
    static int ValueSize(AnimatedProperty property);
};

}  // namespace engine
