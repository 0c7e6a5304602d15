#pragma once
// KeyBindings: the keys and gamepad buttons of the running game.
//
// Install loads the default table and the player's saved keys, and adds a
// frame hook (before the UI reads its input) that, for every bound key or
// button, maps it to the first control of its actions that is shown and
// interactable, or unmaps it (see BindingTable). While a key is held its
// mapping stays, so a press is released, and clicks, on the control it went
// down on. A key whose actions have nothing on screen navigates the focus
// when it is a navigation key; a confirm key presses the focused control.
//
// The player's keys for an action are kept in the saved value
// "controls_<action>" (key names separated by spaces). A saved key that is
// unknown, reserved or already another action's is ignored with a warning
// and the action keeps its default keys.
//
// While the UI has a modal canvas (the pause menu, the controls page) keys
// press only its controls, so nothing behind it is worked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/controls/BindingTable.h"
#include "platform/core/Input.h"
#include "platform/locale/LocalText.h"

namespace engine {
class Engine;
}

class KeyBindings {
public:
    static constexpr const char* SavedPrefix = "controls_";

    // Adds the frame hook to `engine` (once per engine) and loads the saved keys.
    static void Install(engine::Engine& engine, std::shared_ptr<const BindingTable> defaults);
    static void Uninstall();
    static const BindingTable* Table();
    // Reads the saved keys again; done by itself after every reset of the saves.
    static void ReloadSaved();

    // One update of every mapping; the frame hook calls it, tests may too.
    static void Update(const engine::Input& input);

    // The current keyboard keys / gamepad buttons of an action.
    static std::vector<engine::Key> KeysOf(const std::string& action);
    static std::vector<engine::Key> PadOf(const std::string& action);
    // A key or button of `action` went down this frame.
    static bool ActionDown(const engine::Input& input, const std::string& action);

    struct Result {
        bool accepted = false;
        engine::LocalText message;  // for the player: what happened, or why not
    };
    // How the controls page names a key ("Space" is translated, "A" is not)
    // and an action (its label, a key of the string tables).
    static engine::TextArg ShownKeyName(engine::Key key);
    static engine::TextArg ShownActionName(const std::string& action);
    // Makes `key` the action's one key and saves it. Refused (nothing
    // changes) for an unknown or fixed action, a gamepad button, a reserved
    // key, or a key another action uses.
    static Result Remap(const std::string& action, engine::Key key);
    // Every action back to its default keys (saved).
    static void ResetToDefaults();

    // The next keyboard key pressed goes to Remap(action) and nowhere else
    // (not even the debug keys see it; Input::SetCapture); `done` gets the
    // result. Gamepad buttons keep working the page. A new capture replaces
    // an old one.
    static void Capture(const std::string& action, std::function<void(const Result&)> done);
    static void CancelCapture();
    static bool Capturing();
};
