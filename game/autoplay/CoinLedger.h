#pragma once
// CoinLedger: an account of the player's coins over an autoplayed run, for
// soak runs to check against the saved coins: the coins at the start, what
// the won fights owed (each fight's reward as it ended) and what was spent
// (every decrease of the coin count), and what a full purse could not take
// (the count stops at its limit, 2,147,483,647). Once the run is over,
//   saved coins = start + paid by fights - spent - over the limit
// holds unless a reward was paid twice or not at all, or a change was lost.
#include <string>

#include "platform/core/Event.h"

class CoinLedger {
public:
    CoinLedger();

    int Start() const { return _start; }
    long long PaidByFights() const { return _paid; }
    long long Spent() const { return _spent; }
    long long OverTheLimit() const { return _overTheLimit; }
    // "Coin ledger: 200 at start, 1234 paid by won fights, 300 spent, 0 over the limit".
    std::string Line() const;

private:
    int _start = 0;
    long long _paid = 0;
    long long _spent = 0;
    long long _overTheLimit = 0;
    int _last = 0;  // the count after the last change
    engine::ScopedConnection _fightEnded;
    engine::ScopedConnection _moneyChanged;
};
