zan_module(zan_game_combat
  DEPS zan_platform_core zan_platform_content zan_game_flow)
