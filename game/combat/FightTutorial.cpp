/*
 * Keeps the connected tutorial in one function-local static pointer. Running() tests it for null,
 * so RunningIn() may dereference it after that check.
 */
#include "game/combat/FightTutorial.h"

namespace {
FightTutorial*& Slot() {
    static FightTutorial* tutorial = nullptr;
    return tutorial;
}
}  // namespace

FightTutorial* FightTutorial::Connected() { return Slot(); }
void FightTutorial::Connect(FightTutorial* tutorial) { Slot() = tutorial; }
bool FightTutorial::Running() { return Slot() && Slot()->Enabled(); }
bool FightTutorial::RunningIn(FtueState state) { return Running() && Slot()->State() == state; }
