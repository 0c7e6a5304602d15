/*
 * Asks WendrelMax whether a rewarded ad is ready and passes the answer on to the wired listeners.
 */
#include "services/ads/AdRewardedAvailableFilter.h"

#include "platform/sdk/WendrelMax.h"

void AdRewardedAvailableFilter::Evaluate() { _onEnable(engine::WendrelMax::IsRewardedAdReady()); }
