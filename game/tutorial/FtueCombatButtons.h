#pragma once
// FtueCombatButtons: lets the tutorial fight offer only the control its
// step needs. `_buttons` are the attack (0), defend (1) and special (2)
// controls. WaitForDefend: only defend; WaitForSpecial: only the special;
// PreSpecial and Finished: all. WaitForBattle makes all interactable too,
// so a tutorial fight that ended early (and starts over at WaitForBattle)
// leaves no control switched off for the next fight. Other steps change
// nothing.
//
// It follows the tutorial connected for the game (TutorialSteps). With the
// tutorial complete (or none connected) on its first frame it removes itself.
#include <vector>

#include "game/tutorial/FtueState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reactive/Subscription.h"

namespace engine {
class Selectable;
}

class FtueCombatButtons : public engine::Component {
public:
    static constexpr int DefendIndex = 1;
    static constexpr int SpecialIndex = 2;

    void FTUEOnStateChanged(FtueState state);
    // Every button is interactable exactly when its index is `index`.
    void EnableOnly(int index);
    void EnableAll(bool enable);

    // Authored settings.
    std::vector<engine::Ref<engine::Selectable>> _buttons;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override { _ftueListener.Dispose(); }

private:
    engine::Subscription _ftueListener;
};
