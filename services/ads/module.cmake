zan_module(zan_services_ads
  DEPS zan_platform_core zan_platform_io zan_platform_sdk)
