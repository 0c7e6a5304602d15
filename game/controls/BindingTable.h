#pragma once
// BindingTable: the authored default controls ("input/Controls").
//
// Each action names the on-screen controls it presses, in order of
// preference (a key presses the first of them that is shown and
// interactable, so one key can start a level on the intro screen and attack
// in a fight), its keyboard keys and its gamepad buttons. Only the keys of a
// remappable action can be changed by the player; gamepad buttons stay fixed.
// An action with no controls is one the game reads itself (mute).
//
// Navigation keys move the focus between the controls of the topmost screen
// whenever no action of theirs has a control on screen; a confirm key presses
// the focused control. Reserved keys (the pause and window keys) are never
// accepted as game keys; the developer keys (the debug keys and the debug
// overlay's) are reserved too, but only in developer runs
// (Application::DeveloperRun): in a player's run they answer nothing else and
// the player may bind them.
#include <string>
#include <vector>

#include "platform/core/Input.h"

struct ActionBinding {
    static constexpr std::size_t MaxNameLength = 64;
    std::string action;  // a plain name (letters, digits, '_', '-') of at most MaxNameLength
    std::string label;  // what the controls screen calls it: a key of the string tables
    std::vector<std::string> controls;
    std::vector<engine::Key> keys;
    std::vector<engine::Key> pad;
    bool remappable = true;
};

struct NavigationKeys {
    std::vector<engine::Key> up, down, left, right, confirm;
};

struct BindingTable {
    std::vector<ActionBinding> actions;
    NavigationKeys navigation;
    std::vector<engine::Key> reservedKeys;
    std::vector<engine::Key> developerKeys;

    const ActionBinding* Find(const std::string& action) const;
    // A reserved key, or a developer key in a developer run.
    bool IsReserved(engine::Key key) const;
};
