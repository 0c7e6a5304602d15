# The look and feel of a fight: monster effects and animation, camera shakes,
# the special-attack close-up and floating damage numbers. Kept apart from
# zan_game_combat, which reaches it only through IMonsterAnimator,
# IMonsterEffects and CombatHooks.
zan_module(zan_game_presentation
  DEPS zan_game_combat zan_platform_anim zan_platform_cameras zan_platform_graphics zan_platform_tween
       zan_platform_content zan_platform_core zan_platform_locale
  TEST_DEPS zan_platform_particles zan_game_flow zan_game_audio)
