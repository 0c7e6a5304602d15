# Launching the game: the build list, the loader scene's step to the game
# scene, the ad SDK's start, the keyboard shortcuts of the controls and the
# camera's cut between arenas.
zan_module(zan_game_launch
  DEPS zan_platform_core zan_platform_content zan_platform_ui zan_platform_sdk zan_platform_cameras zan_game_controls
  PRIVATE_DEPS zan_services_analytics zan_game_flow)
