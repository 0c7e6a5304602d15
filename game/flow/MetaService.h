#pragma once
// MetaService: a saved level counter, "currentLevel" with default 0.
//
// The same file is the level manager's record of the last won level (default
// -1 there): whoever writes it moves the other's value too.
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"

class MetaService {
public:
    SavedValue<int> currentLevel{SavedKeys::CurrentLevel, SavedKeys::MetaCurrentLevelDefault, SavedKeys::CurrentLevelRange};
};
