#pragma once
// AuthoredHook: what content connects to a moment of the game. The owner of
// the moment (a monster, an arena, an attack, a tutorial filter) raises it;
// after the listeners in code, the actions authored for it run, in order.
//
// In a document a hook is a list of actions:
//     "OnHit": [{"action": "sound", "cue": "Hit", "when": true},
//               {"action": "cameraImpulse", "impulse": "block", "when": false}]
// Each action names its kind ("action") and the kind's arguments. On a hook
// that passes a bool, "when" runs an action only for that value, and an
// argument that takes a bool may be "passed": the hook's own value. A hook
// may offer conditions of its owner (a monster's "role": "player" or
// "enemy"); an action naming one runs only while it holds.
//
// The kinds and their arguments (HookActions.h reads them; the modules that
// carry them out register theirs):
//   setActive        object, active (true, false or "passed")
//   effect           template, at (an object; the hook's owner when left
//                    out): a copy of the template (an effect, a particle
//                    burst) at the object's position and rotation
//   call             object, component (a registered component type on it),
//                    operation (one the type registry exposes for that type),
//                    value (as the operation takes: none, a bool or
//                    "passed", a whole number, a number, a text)
//   animatorTrigger  object (with an Animator), trigger          (platform/anim)
//   sound            cue (of the game's cue table: "Hit", "Death", ...) (game/audio)
//   cameraImpulse    impulse ("damage", "block", "special"), strength (1)
//                                                       (game/combat/presentation)
//   haptic           cue ("Light", "Medium", "Heavy", "Success", "Warning",
//                    "Error", "Click", "Summon", "PlayerSpecial",
//                    "EnemyDied")                            (services/haptics)
// Objects are paths inside the document, as other object fields are ("." is
// its root). An unknown kind, argument, object, component type or operation
// fails to load with an error naming the file and the field; so does an
// object named where the hook has no object tree (an attack record of a
// level table, which every monster of its row shares).
//
// An action that throws while it runs is logged and the next one runs:
// content never stops the game.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;

// Where a hook stands, for reading its actions.
struct HookSite {
    bool passesBool = false;
    bool namesObjects = true;  // false where the document has no object tree
    // Conditions the owner offers, with their allowed values.
    std::vector<std::pair<std::string, std::vector<std::string>>> conditions;
};

// What a raised hook hands its actions.
struct HookCall {
    SceneObject* owner = nullptr;  // the object the hook belongs to, if any
    std::optional<bool> value;     // the bool of a hook that passes one
    std::map<std::string, std::string> conditions;
};

class AuthoredHook {
public:
    // One action, read and ready.
    struct Action {
        std::string kind;
        std::optional<bool> when;
        std::vector<std::pair<std::string, std::string>> conditions;
        std::function<void(const HookCall&)> run;
    };

    AuthoredHook() = default;
    explicit AuthoredHook(std::vector<Action> actions) : _actions(std::move(actions)) {}

    bool Empty() const { return _actions.empty(); }
    const std::vector<Action>& Actions() const { return _actions; }

    // Runs every action that matches `call`, in order.
    void Run(const HookCall& call) const;

private:
    std::vector<Action> _actions;
};

}  // namespace engine
