# Haptic cues and patterns behind the player's switch. The switch is a
# SavedValue (framework/saved).
zan_module(zan_services_haptics
  DEPS zan_services_haptics_native zan_platform_core zan_platform_ui zan_platform_content zan_platform_di
       zan_framework_saved
  TEST_DEPS zan_platform_native)
