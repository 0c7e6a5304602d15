# Haptic cues and patterns behind the player's switch. The switch is a
# SavedValue, which for now lives in game/flow.
zan_module(zan_services_haptics
  DEPS zan_services_haptics_native zan_platform_core zan_platform_ui zan_platform_content zan_game_flow
  TEST_DEPS zan_platform_di zan_platform_native)
