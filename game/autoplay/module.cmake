# The autoplay mode of the executable: a bot that plays fights through the
# game's named controls, as a player's taps would.
zan_module(zan_game_autoplay
  DEPS zan_platform_core zan_platform_ui zan_game_combat zan_game_flow zan_game_summoning zan_game_ui
       zan_game_tutorial zan_services_ads
  # The tests play the whole game: they register every module's types
  # through the composition, as the executable does.
  TEST_DEPS zan_app_composition zan_services_haptics_native zan_platform_render zan_platform_io)
