#pragma once
// GameReplayChecks: the game's side of its replays (platform/replay).
//
// Connected for the whole run, it reports to RunReplay every value a replay
// of the run must come to, as it changes:
//   "fight"  "won" / "lost"           each fight's result (FightEnded)
//   "coins"  the player's coins       after every change
//   "hp"     "<role> <name> <health>" every health change of a fighter
//   "ftue"   the tutorial's state     every step
//   "saved"  "<key>=<file text>"      every saved value written
// (the game state is checked by GameStateService itself, as "state"). At
// the end of each fight it asks for a replay of the run so far to be kept.
//
// StartFiles() names the data folder's entries that hold the player's saved
// state when a run starts: the saved values, the framework's save store with
// its digest, the analytics identity and the local remote parameters.
// EndFiles() names those a replay compares at its end: the saved values (the
// others carry times of the machine or identities drawn at random).
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/reactive/Subscription.h"

class GameReplayChecks {
public:
    struct Connections {
        std::vector<engine::ScopedConnection> events;
        std::vector<engine::Subscription> streams;
    };
    static Connections Connect();
    static std::vector<std::string> StartFiles();
    static std::vector<std::string> EndFiles();
};
