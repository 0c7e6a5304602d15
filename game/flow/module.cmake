# Saved values and player data (and, later, the level flow). The player data
# reads monster names, so this module and zan_game_combat use each other;
# both are static libraries, which the linker resolves.
zan_module(zan_game_flow
  DEPS zan_platform_core zan_platform_io zan_platform_content zan_platform_reactive zan_platform_di
       zan_services_analytics
  PRIVATE_DEPS zan_game_combat)
