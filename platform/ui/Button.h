#pragma once
// Button: clicked when a press ends over it; pressed and released for held
// controls. Listeners are called in the order added.
//   Pressed   the pointer (or a shortcut key) went down on it
//   Released  that press ended, wherever the pointer is (also when the
//             button is hidden or made non-interactable while held)
//   Clicked   after Released, when the press ended over the button and it is
//             still interactable
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<>& Clicked() { return _clicked; }
    Event<>& Pressed() { return _pressedEvent; }
    Event<>& Released() { return _releasedEvent; }

    // A full press and release (the script runner's `tap` goes through the pointer instead).
    void Click() {
        Press();
        Release(true);
    }

protected:
    void OnPressed() override { _pressedEvent(); }
    void OnReleased() override { _releasedEvent(); }
    void OnClicked() override { _clicked(); }

private:
    Signal<> _clicked, _pressedEvent, _releasedEvent;
};

}  // namespace engine
