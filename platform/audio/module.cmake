# Sound effects and music over SDL2_mixer, with a silent backend for headless
# runs and machines without an audio device.
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
zan_module(zan_platform_audio
  DEPS zan_platform_core zan_platform_io
  PRIVATE_DEPS SDL2::SDL2 SDL2_mixer::SDL2_mixer)
