# Saved values: typed values kept one file per key in the data folder, their
# read-only side and the table of every key the game saves under. The one
# part of game/ below everything else: it depends on the platform alone, so
# services and combat may use it.
zan_module(zan_game_saved
  DEPS zan_platform_core zan_platform_io zan_platform_reactive)
