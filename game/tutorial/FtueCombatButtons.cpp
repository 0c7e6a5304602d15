/*
 * Turns the fight's controls on and off as tutorial steps arrive: the first frame subscribes, and
 * a step that matters here rewrites the interactable flag of the buttons.
 */
#include "game/tutorial/FtueCombatButtons.h"

#include "game/tutorial/TutorialSteps.h"
#include "game/tutorial/TutorialTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/ui/Selectable.h"

void FtueCombatButtons::OnFirstFrame() {
    if (!TutorialSteps::Running()) {
        engine::Destroy(this);
        return;
    }
    engine::Ref<FtueCombatButtons> self(this);
    // The current step is delivered before this call returns, so the buttons are already set when
    // it ends. The Ref test drops a call that comes after the component is gone.
    _ftueListener = TutorialSteps::Connected()->SubscribeState([self](FtueState s) {
        if (self) self->FTUEOnStateChanged(s);
    });
}

void FtueCombatButtons::FTUEOnStateChanged(FtueState state) {
    switch (state) {
        case FtueState::WaitForDefend: EnableOnly(DefendIndex); break;
        case FtueState::WaitForSpecial: EnableOnly(SpecialIndex); break;
        case FtueState::WaitForBattle:
        case FtueState::PreSpecial:
        case FtueState::Finished: EnableAll(true); break;
        default: break;
    }
}

void FtueCombatButtons::EnableOnly(int index) {
    // An unset slot is skipped but still counts, so defend stays index 1.
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i)
        if (engine::Selectable* b = _buttons[i].Get()) b->SetInteractable(i == index);
}

void FtueCombatButtons::EnableAll(bool enable) {
    for (auto& b : _buttons)
        if (b) b->SetInteractable(enable);
}

void RegisterFtueCombatButtonsTypes() {
    engine::RegisterComponent<FtueCombatButtons>("FtueCombatButtons").Field("_buttons", &FtueCombatButtons::_buttons);
}
