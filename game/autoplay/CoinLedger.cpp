#include "game/autoplay/CoinLedger.h"

#include <algorithm>

#include "game/combat/ZanFight.h"
#include "game/flow/ZanPlayerData.h"

CoinLedger::CoinLedger() : _start(ZanPlayerData::Money()), _last(_start) {
    _fightEnded = ZanFight::FightEnded().Add([this](ZanFight& fight) {
        if (fight.Success()) _paid += fight.CurrentReward().Coins;
    });
    // A change names the amount asked for; what the count did not grow by
    // stayed over its limit.
    _moneyChanged = ZanPlayerData::MoneyChanged().Add([this](int current, int change) {
        if (change < 0) _spent -= change;
        else _overTheLimit += std::max(0LL, static_cast<long long>(_last) + change - current);
        _last = current;
    });
}

std::string CoinLedger::Line() const {
    return "Coin ledger: " + std::to_string(_start) + " at start, " + std::to_string(_paid) + " paid by won fights, " +
           std::to_string(_spent) + " spent, " + std::to_string(_overTheLimit) + " over the limit";
}
