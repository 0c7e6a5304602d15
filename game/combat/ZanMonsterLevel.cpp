/*
 * Turns a level index into its displayed number and its table row.
 */
#include "game/combat/ZanMonsterLevel.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Math.h"

std::string ZanMonsterLevel::ToString() const { return std::to_string(engine::SaturatingAdd(_level, 1)); }

const ZanMonsterLevel::LevelDetails& ZanMonsterLevel::GetDetails(int lvl) const {
    // With no rows the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (_levelDetails.empty()) throw std::logic_error("Level table has no rows");
    const int last = static_cast<int>(_levelDetails.size()) - 1;
    // With 3 rows, level 7 reads row 2.
    return _levelDetails[static_cast<std::size_t>(std::clamp(lvl, 0, last))];
}
