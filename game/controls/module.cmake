# The player's controls: the authored default binding of keys and gamepad
# buttons to the game's controls, the player's saved remapping of keys, menu
# navigation by d-pad or arrow keys, and the controls screen.
zan_module(zan_game_controls
  DEPS zan_platform_core zan_platform_io zan_platform_content zan_platform_ui zan_platform_locale zan_game_saved)
