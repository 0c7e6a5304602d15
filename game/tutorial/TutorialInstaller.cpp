#include "game/tutorial/TutorialInstaller.h"

#include "game/tutorial/Ftue.h"
#include "platform/content/TypeRegistry.h"

void TutorialInstaller::OnCreate() { Ftue::Connect(); }

ZAN_REGISTER_TYPES { engine::RegisterComponent<TutorialInstaller>("TutorialInstaller"); }
