# The game's sounds: which cue plays for which moment of play (an authored
# cue table), the music of the menus and sceneries, and the saved volumes.
zan_module(zan_game_audio
  DEPS zan_platform_core zan_platform_content zan_platform_audio zan_platform_ui
       zan_game_flow zan_game_combat zan_game_summoning zan_game_controls)

# The tests play fights on the screen tests' small arena and monsters.
if(TARGET test_zan_game_audio)
  target_link_libraries(test_zan_game_audio PRIVATE zan_game_ui)
endif()
