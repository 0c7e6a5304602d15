#pragma once
// GameTexts: the texts the screens make from the game's numbers, in one
// place so that every screen writes them alike: coins are "coins" with the
// amount (beside the coin icon, never a currency letter), stats and counters
// "value" with the number, each formatted by the player's language.
#include "platform/locale/LocalText.h"

namespace GameTexts {

inline engine::LocalText Coins(long long amount) {
    return engine::LocalText("coins", {engine::TextArg::Number(static_cast<double>(amount))});
}

// A number alone: whole by default, else with up to `decimals` decimals.
inline engine::LocalText Value(double value, int decimals = 0) {
    return engine::LocalText("value", {engine::TextArg::Number(value, decimals)});
}

// A text of the tables with one number ("lvl {0}", "HP {0}").
inline engine::LocalText WithNumber(const char* key, double value, int decimals = 0) {
    return engine::LocalText(key, {engine::TextArg::Number(value, decimals)});
}

}  // namespace GameTexts
