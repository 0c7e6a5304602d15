# Screens and HUD: the intro, win and fail screens and their manager, the
# fight HUD and button bar, the coin counter and the ad simulator's screen.
# The views are injected by the game scene's composition (SceneInjectable);
# they use only the public state of its services, so the composition module
# itself is not linked here.
zan_module(zan_game_ui
  DEPS zan_game_ui_widgets zan_game_combat zan_game_flow zan_game_summoning zan_framework_tasks
       zan_services_ads zan_platform_sdk zan_platform_ui zan_platform_tween zan_platform_reactive
       zan_platform_content zan_platform_di zan_platform_graphics zan_framework_vvutils zan_services_haptics
       zan_game_controls zan_game_tutorial zan_game_language zan_platform_locale
  TEST_DEPS zan_game_presentation zan_platform_particles zan_platform_anim
            zan_services_abtest zan_framework_lite zan_game_audio)
