#pragma once
// BalancePlot: the balance report as a picture. Three charts over the level
// index, one line per group of runs: win rate (with the 50, 70 and 80 %
// marks), coins per won fight, and minutes of play to reach the level (with
// the 15-minute mark).
#include <vector>

#include "game/balance/BalanceReport.h"
#include "platform/render/Image.h"

namespace BalancePlot {

constexpr int Width = 1200, Height = 1350;

engine::Image Draw(const std::vector<BalanceGroup>& groups);

}  // namespace BalancePlot
