# The table of every key the game saves under, with its owners and defaults.
# Header only; the values themselves are the framework's saved values.
zan_module(zan_game_saved
  DEPS zan_framework_saved)
