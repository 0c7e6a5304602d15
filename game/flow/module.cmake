# The level flow and the player's data: levels and their fights, the level
# manager, the game controls, the game state and gameplay services the screens
# are injected with, the player's coins and monster levels, and the player's
# progress as combat sees it (PlayerDataProgress). Builds on combat, never the
# other way round: combat reaches the player data only through the
# PlayerProgress it is connected to.
zan_module(zan_game_flow
  DEPS zan_platform_core zan_platform_io zan_platform_content zan_platform_reactive zan_platform_di zan_platform_replay
       zan_platform_locale zan_services_analytics zan_game_saved zan_game_combat)
