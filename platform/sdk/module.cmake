zan_module(zan_platform_sdk
  DEPS zan_platform_core zan_platform_io)
