# The start-up composition of the game scene: the installers that create the
# shared services and the scene context that injects them. It knows every
# floor, the debug tools included (debug/ builds on the game), so it sits at
# the top with the executable.
# RegisterGameTypes() (GameTypes.h) registers the authored types of every
# module the game uses, so this module links them all.
zan_module(zan_app_composition
  DEPS zan_platform_core zan_platform_content zan_platform_di zan_platform_reactive
       zan_platform_graphics zan_platform_ui zan_platform_anim zan_platform_particles zan_platform_cameras
       zan_platform_video zan_platform_locale zan_framework_utils zan_framework_lite zan_services_analytics zan_services_haptics
       zan_services_abtest zan_game_saved zan_game_flow zan_game_controls zan_game_combat zan_game_presentation
       zan_game_summoning zan_game_ui_widgets zan_game_ui zan_game_tutorial zan_game_audio zan_game_launch
       zan_debug
  TEST_DEPS zan_platform_sdk)
