#pragma once
// Reward: what winning a fight entry pays. Part of an authored fight entry;
// the fight set-up overwrites Coins from the enemy's strength.
#include "platform/core/Event.h"

class Reward {
public:
    int Coins = 0;

    bool Claimed() const { return claimed; }

    // (reward, origin) the first time a reward object is claimed.
    static engine::Event<Reward&, int>& RewardClaimed();
    // Marks the reward claimed and raises RewardClaimed the first time;
    // returns the same reward either way.
    static Reward& Claim(Reward& reward, int placement);

    virtual ~Reward() = default;

protected:
    bool claimed = false;  // never reset within a run
};
