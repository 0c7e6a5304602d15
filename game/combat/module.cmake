# The fight: monsters, their attacks and level tables, the enemy AI, arenas
# and rewards. Below the level flow: what it needs of the player's progress
# and of whoever leads a fight (the tutorial) it declares itself
# (PlayerProgress, FightGuide) and is connected to from above. The tests play with the real player data.
zan_module(zan_game_combat
  DEPS zan_platform_core zan_platform_content zan_platform_reactive zan_platform_locale zan_game_saved
  TEST_DEPS zan_game_flow)
