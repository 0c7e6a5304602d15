/*
 * Passes each service its saved keys together with their defaults, so both come from the same
 * table.
 */
#include "app/composition/ServiceSavedKeys.h"

#include "game/saved/SavedKeys.h"
#include "services/abtest/ABManager.h"
#include "services/haptics/HapticService.h"

void NameServiceSavedKeys() {
    HapticService::UseSwitchKey(SavedKeys::HapticsEnabled, SavedKeys::HapticsEnabledDefault);
    ABManager::UseKeys(SavedKeys::NewUI, SavedKeys::NewUIDefault, SavedKeys::DebugABKeywords,
                       SavedKeys::DebugABKeywordsDefault);
}
