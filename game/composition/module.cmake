# The start-up composition of the game scene: the installers that create the
# shared services and the scene context that injects them. It is the one
# module of the game that may use the debug tools (debug/ builds on the game),
# so it sits apart from game/flow, where the services themselves live.
zan_module(zan_game_composition
  DEPS zan_platform_core zan_platform_content zan_platform_di zan_platform_reactive
       zan_game_flow zan_debug zan_services_analytics zan_services_haptics zan_framework_lite
  TEST_DEPS zan_game_summoning zan_platform_sdk)

# The scene test builds the game scene from content, which names component
# and record types no test code refers to: link their modules whole, as the
# executable does, so their content registrations are kept.
if(TARGET test_zan_game_composition)
  set(zan_scene_modules zan_game_composition zan_game_flow zan_game_combat zan_game_summoning zan_debug zan_platform_ui
      zan_services_abtest)
  set(zan_scene_whole "")
  foreach(m ${zan_scene_modules})
    list(APPEND zan_scene_whole "$<TARGET_FILE:${m}>")
  endforeach()
  target_link_options(test_zan_game_composition PRIVATE "LINKER:--whole-archive" ${zan_scene_whole} "LINKER:--no-whole-archive")
endif()
