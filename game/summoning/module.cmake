# Summoning: the sign panel and its buttons, previews and the summoning hands;
# the monster pictures drawn from their templates.
zan_module(zan_game_summoning
  DEPS zan_platform_core zan_platform_content zan_platform_ui zan_platform_render zan_platform_tween
       zan_platform_anim zan_platform_particles zan_platform_graphics zan_game_flow zan_game_combat)
