# Debug tools: the key-driven debug operation stream and the money shortcut.
# Builds on the saved values and player data of the game flow.
zan_module(zan_debug
  DEPS zan_platform_core zan_platform_content zan_platform_reactive zan_game_flow)
