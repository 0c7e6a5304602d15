/*
 * Looks at the run type before it asks for input, so outside developer runs M is not even polled
 * here; registration makes the component creatable under its name.
 */
#include "debug/DebugKeys.h"

#include "debug/DebugTypes.h"
#include "game/flow/ZanPlayerData.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/io/Application.h"

void DebugKeys::OnFrame() {
    if (!engine::Application::DeveloperRun()) return;  // a player's M is the player's
    if (engine::Engine::Current().GetInput().GetKeyDown(engine::Key::M)) ZanPlayerData::GiveMoney(MoneyGift);
}

void RegisterDebugKeysTypes() { engine::RegisterComponent<DebugKeys>("DebugKeys"); }
