#include "game/launch/ContinueKey.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"

namespace {

std::string MappedName(engine::Key key) {
    for (auto& [k, name] : engine::UI::KeyMap())
        if (k == key) return name;
    return {};
}

}  // namespace

std::string ContinueKey::Update(const engine::Input& input, engine::Key key, const std::vector<std::string>& buttons) {
    if (input.GetKey(key) && !input.GetKeyDown(key)) return MappedName(key);
    for (const std::string& name : buttons) {
        engine::Button* button = engine::UI::FindButton(name);
        if (button && button->IsInteractable()) {
            if (MappedName(key) != name) engine::UI::MapKey(key, name);
            return name;
        }
    }
    engine::UI::UnmapKey(key);
    return {};
}

void ContinueKey::Install(engine::Engine& engine, engine::Key key, std::vector<std::string> buttons) {
    // Hooks of a phase run in the order they were added, and the UI adds its
    // own when the first canvas is enabled: installed before the scene loads,
    // this one maps the key before the UI reads it in the same frame.
    engine.AddHook(engine::LoopPhase::Frame, [&engine, key, buttons = std::move(buttons)] {
        Update(engine.GetInput(), key, buttons);
    });
}
