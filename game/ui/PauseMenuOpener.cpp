/*
 * Looks the menu up at click time, so the opener may be created before it.
 */
#include "game/ui/PauseMenuOpener.h"

#include "game/ui/PauseMenu.h"
#include "platform/ui/Button.h"

void PauseMenuOpener::OnCreate() {
    if (auto* button = GetComponent<engine::Button>())
        _click = button->Clicked().Add([] {
            if (PauseMenu* menu = PauseMenu::Instance()) menu->Open();
        });
}
