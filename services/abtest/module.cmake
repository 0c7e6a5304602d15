# Remote A/B parameters and the UI skins and fonts they choose. The local
# default of "new_ui" is a SavedValue (framework/saved).
zan_module(zan_services_abtest
  DEPS zan_platform_core zan_platform_io zan_platform_render zan_platform_ui zan_platform_content zan_platform_sdk zan_framework_saved)
