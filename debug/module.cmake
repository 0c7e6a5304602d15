# Debug tools: the key-driven debug operation stream, the money shortcut,
# the options of the debug overlay's options panel, a temporary debug line
# and the remover of debug-only models.
zan_module(zan_debug
  DEPS zan_platform_core zan_platform_content zan_platform_reactive zan_platform_debugui zan_platform_graphics
       zan_game_flow zan_game_ui zan_framework_lite zan_services_abtest zan_services_ads zan_services_analytics)
