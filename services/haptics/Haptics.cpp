#include "services/haptics/Haptics.h"

#include "platform/content/TypeRegistry.h"

void Haptics::SetHaptics(bool enabled) { HapticService::HapticsEnabled.SetValue(enabled); }

void Haptics::OnCreate() { _service = std::make_unique<HapticService>(); }

ZAN_REGISTER_TYPES { engine::RegisterComponent<Haptics>("Haptics"); }
