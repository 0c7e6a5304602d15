/*
 * Creates the shared service with each component; SetHaptics writes the static switch, so it needs
 * no service.
 */
#include "services/haptics/Haptics.h"

#include "platform/content/TypeRegistry.h"
#include "services/haptics/HapticsTypes.h"

void Haptics::SetHaptics(bool enabled) { HapticService::HapticsEnabled().SetValue(enabled); }

void Haptics::OnCreate() { _service = std::make_unique<HapticService>(); }

void RegisterHapticsComponentTypes() { engine::RegisterComponent<Haptics>("Haptics"); }
