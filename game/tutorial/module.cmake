# The first-run tutorial: its state machine (Ftue) and the screens' view of
# its steps (TutorialSteps), its answers to the fight (TutorialFightGuide),
# the gating of the fight buttons, authored state filters and the prompt
# overlay, and the component that connects the tutorial to combat, screens
# and ads at start-up.
zan_module(zan_game_tutorial
  DEPS zan_game_combat zan_game_saved zan_game_summoning zan_framework_tasks zan_framework_vvutils
       zan_services_ads zan_platform_core zan_platform_content zan_platform_ui zan_platform_tween
       zan_platform_reactive zan_platform_locale)
