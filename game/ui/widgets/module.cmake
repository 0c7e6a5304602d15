# Reusable widgets that screens attach to their elements; no game logic.
zan_module(zan_game_ui_widgets
  DEPS zan_platform_core zan_platform_ui zan_platform_tween zan_platform_reactive zan_platform_content)
