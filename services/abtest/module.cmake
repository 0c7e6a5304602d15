# Remote A/B parameters and the UI skins and fonts they choose. The local
# default of "new_ui" is a SavedValue (game/flow/saved, the one part of game/
# services may use).
zan_module(zan_services_abtest
  DEPS zan_platform_core zan_platform_io zan_platform_render zan_platform_ui zan_platform_content zan_platform_sdk zan_game_saved)
