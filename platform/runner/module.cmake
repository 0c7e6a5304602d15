zan_module(zan_platform_runner
  DEPS zan_platform_core zan_platform_render zan_platform_graphics zan_platform_ui zan_platform_debugui zan_platform_io zan_platform_audio zan_platform_replay
       zan_platform_locale)
