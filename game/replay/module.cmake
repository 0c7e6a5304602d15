# What the game tells the replay of its run: the values a replay must come
# to (fight results, coins, health, the tutorial's steps, saved values), the
# end of each fight as the moment to keep a replay of, and which files of the
# data folder hold the player's saved state.
zan_module(zan_game_replay
  DEPS zan_platform_core zan_platform_reactive zan_platform_replay zan_framework_saved zan_game_combat
       zan_game_flow zan_game_tutorial)
