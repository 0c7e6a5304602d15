zan_module(zan_platform_core
  PRIVATE_DEPS OpenSSL::Crypto)
