/*
 * Makes one pass through the registration functions of the modules: engine first, then framework,
 * services, game and finally composition. Each module keeps its own list of types, so the code
 * here only fixes which modules take part and in what order.
 */
#include "app/composition/GameTypes.h"

#include "debug/DebugTypes.h"
#include "framework/lite/LiteTypes.h"
#include "framework/utils/UtilsTypes.h"
#include "game/audio/AudioTypes.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/presentation/PresentationTypes.h"
#include "app/composition/CompositionTypes.h"
#include "game/controls/ControlsTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/launch/LaunchTypes.h"
#include "game/summoning/SummoningTypes.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/ui/GameUITypes.h"
#include "game/ui/widgets/WidgetTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/cameras/CameraTypes.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/locale/LocaleTypes.h"
#include "platform/particles/ParticleTypes.h"
#include "platform/ui/UITypes.h"
#include "platform/video/VideoTypes.h"
#include "services/abtest/ABTestTypes.h"
#include "services/haptics/HapticsTypes.h"

// Lower modules first, the way the modules depend on each other.
void RegisterGameTypes() {
    engine::RegisterLocaleTypes();
    engine::RegisterGraphicsTypes();
    engine::RegisterUITypes();
    engine::RegisterAnimTypes();
    engine::RegisterParticleTypes();
    engine::RegisterCameraTypes();
    engine::RegisterVideoTypes();

    RegisterUtilsTypes();
    Halvorn::Lite::RegisterLiteTypes();

    // Services sit below the game and cannot include its headers, which is why their saved keys
    // arrive separately through NameServiceSavedKeys().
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
    RegisterAudioTypes();
    RegisterLaunchTypes();
    RegisterDebugTypes();
    // Composition goes last because its components refer to types of the modules above;
    // CoreServicesInstaller, for example, has fields for GameConfig and MonsterCatalog from
    // game/flow.
    RegisterCompositionTypes();
}
