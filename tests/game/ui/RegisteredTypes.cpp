// The authored types of the screen tests: the shipped screens and HUD (with the
// haptics toggle, skin images, the build number label and the tutorial gating
// on them) and the roster cards with the shipped monsters.
// Registered before the tests run (and again on each repeat, which is
// harmless).
#include <gtest/gtest.h>

#include "framework/lite/LiteTypes.h"
#include "game/audio/AudioTypes.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/presentation/PresentationTypes.h"
#include "game/controls/ControlsTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/saved/SavedKeys.h"
#include "game/summoning/SummoningTypes.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/ui/GameUITypes.h"
#include "game/ui/widgets/WidgetTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/cameras/CameraTypes.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/particles/ParticleTypes.h"
#include "platform/ui/UITypes.h"
#include "services/abtest/ABManager.h"
#include "services/abtest/ABTestTypes.h"
#include "services/haptics/HapticService.h"
#include "services/haptics/HapticsTypes.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override {
        engine::RegisterGraphicsTypes();
        engine::RegisterUITypes();
        engine::RegisterAnimTypes();
        engine::RegisterParticleTypes();
        engine::RegisterCameraTypes();
        Halvorn::Lite::RegisterLiteTypes();
        RegisterHapticsTypes();
        RegisterABTestTypes();
        RegisterFlowTypes();
        RegisterControlsTypes();
        RegisterCombatTypes();
        RegisterPresentationTypes();
        RegisterSummoningTypes();
        RegisterWidgetTypes();
        RegisterGameUITypes();
        RegisterTutorialTypes();
        RegisterAudioTypes();  // the monsters' templates bind sound cues
        // What the game's composition hands the services (NameServiceSavedKeys).
        HapticService::UseSwitchKey(SavedKeys::HapticsEnabled, SavedKeys::HapticsEnabledDefault);
        ABManager::UseKeys(SavedKeys::NewUI, SavedKeys::NewUIDefault, SavedKeys::DebugABKeywords,
                           SavedKeys::DebugABKeywordsDefault);
    }
};

[[maybe_unused]] const auto* const kRegisteredTypes = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
