/*
 * Connects the tutorial to the game when its component is created, and registers that component
 * for content.
 */
#include "game/tutorial/TutorialInstaller.h"

#include "game/tutorial/Ftue.h"
#include "game/tutorial/TutorialTypes.h"
#include "platform/content/TypeRegistry.h"

void TutorialInstaller::OnCreate() { Ftue::Connect(); }

void RegisterTutorialInstallerTypes() { engine::RegisterComponent<TutorialInstaller>("TutorialInstaller"); }
