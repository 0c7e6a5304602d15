zan_module(zan_framework_lite
  DEPS zan_platform_core zan_platform_io)
