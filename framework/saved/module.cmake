# Saved values: typed values kept one file per key in the data folder, and
# their read-only side. A general tool of the framework: it depends on the
# platform alone, so services, combat and the tutorial may use it. The table
# of the keys the game saves under is the game's own (game/saved).
zan_module(zan_framework_saved
  DEPS zan_platform_core zan_platform_io zan_platform_reactive)
