/*
 * Takes the coin count once at construction, then adds up rewards and decreases from two event
 * handlers for a one-line report.
 */
#include "game/autoplay/CoinLedger.h"

#include "game/combat/ZanFight.h"
#include "game/flow/ZanPlayerData.h"

CoinLedger::CoinLedger() : _start(ZanPlayerData::Money()) {
    _fightEnded = ZanFight::FightEnded().Add([this](ZanFight& fight) {
        if (fight.Success()) _paid += fight.CurrentReward().Coins;
    });
    _moneyChanged = ZanPlayerData::MoneyChanged().Add([this](int, int change) {
        // Spending arrives as a negative change, so subtracting it raises the total: -300 adds
        // 300.
        if (change < 0) _spent -= change;
    });
}

std::string CoinLedger::Line() const {
    return "Coin ledger: " + std::to_string(_start) + " at start, " + std::to_string(_paid) + " paid by won fights, " +
           std::to_string(_spent) + " spent";
}
