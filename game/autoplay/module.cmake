# The autoplay mode of the executable: a bot that plays fights through the
# game's named controls, as a player's taps would.
zan_module(zan_game_autoplay
  DEPS zan_platform_core zan_platform_ui zan_game_combat zan_game_flow zan_game_summoning zan_game_ui
       zan_game_tutorial
  # The tests play the whole game: every module whole, so the component
  # types that only content names register themselves.
  TEST_DEPS -Wl,--whole-archive zan_game_launch zan_game_composition zan_game_flow zan_game_combat
            zan_game_presentation zan_game_summoning zan_game_ui zan_game_ui_widgets zan_game_tutorial zan_debug zan_services_haptics
            zan_services_haptics_native zan_services_analytics zan_services_ads zan_services_abtest zan_framework_lite zan_framework_tasks
            zan_platform_ui zan_platform_graphics zan_platform_cameras zan_platform_anim zan_platform_particles
            zan_platform_content zan_platform_sdk zan_platform_video zan_game_audio zan_game_controls zan_platform_audio
            -Wl,--no-whole-archive zan_platform_render zan_platform_io)
