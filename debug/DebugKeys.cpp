#include "debug/DebugKeys.h"

#include "game/flow/ZanPlayerData.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"

void DebugKeys::OnFrame() {
    if (engine::Engine::Current().GetInput().GetKeyDown(engine::Key::M)) ZanPlayerData::GiveMoney(MoneyGift);
}

ZAN_REGISTER_TYPES { engine::RegisterComponent<DebugKeys>("DebugKeys"); }
