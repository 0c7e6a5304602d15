# The player's controls: the authored default binding of keys and gamepad
# buttons to the game's controls, the player's saved remapping of keys, menu
# navigation by d-pad or arrow keys, and the controls screen.
zan_module(zan_game_controls
  DEPS zan_platform_core zan_platform_content zan_platform_ui zan_game_saved)

# The tests load the shipped binding, whose record types register in this
# module's own files: link it whole so the registrations are kept.
if(TARGET test_zan_game_controls)
  target_link_options(test_zan_game_controls PRIVATE
    "LINKER:--whole-archive" "$<TARGET_FILE:zan_game_controls>" "LINKER:--no-whole-archive")
endif()
