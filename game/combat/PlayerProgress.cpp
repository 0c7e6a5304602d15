/*
 * Holds the connected progress with a flag that limits the missing-connection error to one log
 * entry. Connected() reads quietly, while Required() reports.
 */
#include "game/combat/PlayerProgress.h"

#include "platform/core/Log.h"

namespace {
struct Slot {
    PlayerProgress* progress = nullptr;
    bool told = false;  // the missing connection was logged
};
Slot& TheSlot() {
    static Slot slot;
    return slot;
}
}  // namespace

PlayerProgress* PlayerProgress::Connected() { return TheSlot().progress; }

void PlayerProgress::Connect(PlayerProgress* progress) {
    TheSlot().progress = progress;
    // Reset on null too, so disconnecting allows the error to be logged once more.
    TheSlot().told = false;
}

PlayerProgress* PlayerProgress::Required(const char* use) {
    Slot& slot = TheSlot();
    if (!slot.progress && !slot.told) {
        slot.told = true;
        engine::Log::Error(std::string("Combat has no player progress connected (") + use +
                           "): every monster reads as not owned, nothing is offered for unlocking and no level is "
                           "saved");
    }
    return slot.progress;
}
