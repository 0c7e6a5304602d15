/*
 * Keeps the connected tutorial in one engine-scoped slot that Connect writes and the other
 * functions read.
 */
#include "game/tutorial/TutorialSteps.h"

#include "platform/core/EngineScoped.h"

namespace {
struct Connection {
    TutorialSteps* tutorial = nullptr;
};
TutorialSteps*& Slot() { return engine::EngineScoped<Connection>::Get().tutorial; }
}  // namespace

TutorialSteps* TutorialSteps::Connected() { return Slot(); }
void TutorialSteps::Connect(TutorialSteps* tutorial) { Slot() = tutorial; }
bool TutorialSteps::Running() { return Slot() && Slot()->Enabled(); }
// Running() goes first because it rules out a null slot.
bool TutorialSteps::RunningIn(FtueState state) { return Running() && Slot()->State() == state; }
