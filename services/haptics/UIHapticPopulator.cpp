/*
 * Walks a UI tree recursively and hooks a medium impact onto the click of each button it meets.
 */
#include "services/haptics/UIHapticPopulator.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "services/haptics/HapticsTypes.h"

namespace {

void AddClickCue(engine::SceneObject& node, const std::shared_ptr<HapticService>& service) {
    if (auto* button = node.GetComponent<engine::Button>()) {
        button->Clicked().Add([service] { service->Impact(HapticService::HapticImpactType::Medium); });
    }
    for (const auto& child : node.Children()) AddClickCue(*child, service);
}

}  // namespace

void UIHapticPopulator::Construct(std::shared_ptr<HapticService> hapticService) {
    // The click listeners use the service without a null check, so with no service none may be
    // added.
    if (!hapticService) return;
    AddClickCue(Object(), hapticService);
}

void RegisterUIHapticPopulatorTypes() { engine::RegisterComponent<UIHapticPopulator>("UIHapticPopulator"); }
