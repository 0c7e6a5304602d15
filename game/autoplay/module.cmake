# The autoplay mode of the executable: a bot that plays fights through the
# game's named controls, as a player's taps would.
zan_module(zan_game_autoplay
  DEPS zan_platform_core zan_platform_ui zan_game_combat zan_game_flow zan_game_summoning zan_game_ui
       zan_game_tutorial)
