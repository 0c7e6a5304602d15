#pragma once
// CoinLedger: an account of the player's coins over an autoplayed run, for
// soak runs to check against the saved coins: the coins at the start, what
// the won fights owed (each fight's reward as it ended) and what was spent
// (every decrease of the coin count). Once the run is over,
//   saved coins = start + paid by fights - spent
// holds unless a reward was paid twice or not at all, or a change was lost.
#include <string>

#include "platform/core/Event.h"

class CoinLedger {
public:
    CoinLedger();

    int Start() const { return _start; }
    long long PaidByFights() const { return _paid; }
    long long Spent() const { return _spent; }
    // "Coin ledger: 200 at start, 1234 paid by won fights, 300 spent".
    std::string Line() const;

private:
    int _start = 0;
    long long _paid = 0;
    long long _spent = 0;
    engine::ScopedConnection _fightEnded;
    engine::ScopedConnection _moneyChanged;
};
