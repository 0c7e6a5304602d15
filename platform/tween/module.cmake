zan_module(zan_platform_tween
  DEPS zan_platform_core)
