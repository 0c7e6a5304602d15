/*
 * Sets the claimed flag before raising the shared signal, so a listener that claims the same
 * reward again does not raise it twice.
 */
#include "game/combat/Reward.h"

namespace {
engine::Signal<Reward&, int>& ClaimedSignal() {
    static engine::Signal<Reward&, int> s;
    return s;
}
}  // namespace

engine::Event<Reward&, int>& Reward::RewardClaimed() { return ClaimedSignal(); }

Reward& Reward::Claim(Reward& reward, int placement) {
    if (reward.claimed) return reward;
    reward.claimed = true;
    ClaimedSignal()(reward, placement);
    return reward;
}
