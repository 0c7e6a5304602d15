# Remote A/B parameters and the UI skins and fonts they choose. The local
# default of "new_ui" is a SavedValue, which lives in game/flow.
zan_module(zan_services_abtest
  DEPS zan_platform_core zan_platform_io zan_platform_render zan_platform_ui zan_platform_content zan_platform_sdk zan_game_flow)
