/*
 * Describes the binding table to the content system and answers two questions about a loaded
 * table: which binding an action has, and whether a key is off limits. KeyBindings asks the second
 * both when it reads saved keys and when the player remaps one.
 */
#include "game/controls/BindingTable.h"

#include <algorithm>

#include "game/controls/ControlsTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/io/Application.h"

void RegisterControlsTypes() {
    std::vector<std::pair<std::string, engine::Key>> keys;
    // Starts after None and stops before Count, so neither marker can be named in content.
    for (int k = static_cast<int>(engine::Key::None) + 1; k < static_cast<int>(engine::Key::Count); ++k)
        keys.emplace_back(engine::KeyName(static_cast<engine::Key>(k)), static_cast<engine::Key>(k));
    engine::RegisterEnum<engine::Key>("Key", std::move(keys));
    engine::RegisterRecord<ActionBinding>("ActionBinding")
        // The name keys the player's saved keys ("controls_<action>"): a plain
        // name, so it stays a file name in the saved-value folder.
        .Field("action", &ActionBinding::action, engine::PlainName(ActionBinding::MaxNameLength))
        .Field("label", &ActionBinding::label)
        .Field("controls", &ActionBinding::controls)
        .Field("keys", &ActionBinding::keys)
        .Field("pad", &ActionBinding::pad)
        .Field("remappable", &ActionBinding::remappable);
    engine::RegisterRecord<NavigationKeys>("NavigationKeys")
        .Field("up", &NavigationKeys::up)
        .Field("down", &NavigationKeys::down)
        .Field("left", &NavigationKeys::left)
        .Field("right", &NavigationKeys::right)
        .Field("confirm", &NavigationKeys::confirm);
    engine::RegisterRecord<BindingTable>("BindingTable")
        .Field("actions", &BindingTable::actions)
        .Field("navigation", &BindingTable::navigation)
        .Field("reservedKeys", &BindingTable::reservedKeys)
        .Field("developerKeys", &BindingTable::developerKeys);
}

// The first match wins if an action is listed twice. The pointer refers into the actions vector,
// so changing that vector can invalidate it; null means no such action.
const ActionBinding* BindingTable::Find(const std::string& action) const {
    for (const ActionBinding& a : actions)
        if (a.action == action) return &a;
    return nullptr;
}

// The answer depends on the kind of run: a developer key bound in a player's run counts as
// reserved in a developer run, where KeyBindings then rejects the saved keys and uses the
// defaults.
bool BindingTable::IsReserved(engine::Key key) const {
    if (std::find(reservedKeys.begin(), reservedKeys.end(), key) != reservedKeys.end()) return true;
    return engine::Application::DeveloperRun() &&
           std::find(developerKeys.begin(), developerKeys.end(), key) != developerKeys.end();
}
