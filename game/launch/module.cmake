# Launching the game: the build number, the language, the build list, the loader scene,
# the ad SDK's start, the keyboard shortcuts of the controls and the
# camera's cut between arenas.
zan_module(zan_game_launch
  DEPS zan_platform_core zan_platform_content zan_platform_ui zan_platform_sdk zan_platform_cameras zan_game_controls zan_game_language
  PRIVATE_DEPS zan_services_analytics zan_framework_lite zan_game_flow)
