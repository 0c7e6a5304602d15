zan_module(zan_platform_replay
  DEPS zan_platform_core zan_platform_io)
