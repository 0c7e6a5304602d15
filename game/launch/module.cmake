# Launching the game: the build list, the loader scene's step to the game
# scene, the ad SDK's start and the keyboard shortcuts of the controls.
zan_module(zan_game_launch
  DEPS zan_platform_core zan_platform_content zan_platform_ui zan_platform_sdk
  PRIVATE_DEPS zan_services_analytics)
