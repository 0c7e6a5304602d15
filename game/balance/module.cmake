# The balance report: reads autoplay runs' logs, sums them up per level
# index and writes the tables and the plot.
zan_module(zan_game_balance
  DEPS zan_platform_render)
