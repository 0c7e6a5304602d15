# The player's language: the saved choice, the system's locale at first
# launch, and the string tables it selects.
zan_module(zan_game_language
  DEPS zan_game_saved zan_framework_saved zan_platform_locale zan_platform_core)
