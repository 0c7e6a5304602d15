/*
 * Turns game events into named text checks for RunReplay, so that two runs can be compared step by
 * step. Connect subscribes to fights, coins, saved values and the tutorial state, and gathers
 * those connections in the struct it returns. Health is followed per fight, through a separate
 * list that the fight handlers fill and empty.
 */
#include "game/replay/GameReplayChecks.h"

#include <cstdio>
#include <memory>

#include "framework/saved/SavedValue.h"
#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "game/flow/ZanPlayerData.h"
#include "game/tutorial/Ftue.h"
#include "platform/replay/RunReplay.h"

namespace {

// Health to nine significant digits: a float's every value, so two runs
// that differ at all show it here.
std::string Health(const ZanMonster& monster) {
    char text[32];
    // For example, a health of 0.1f is written as 0.100000001. The longest result, with sign and
    // exponent, fits well within the 32 characters.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(monster.CurrentHP()));
    return text;
}

}  // namespace

GameReplayChecks::Connections GameReplayChecks::Connect() {
    Connections c;
    // The fighters of the fight under way; replaced at each fight's start.
    auto fighters = std::make_shared<std::vector<engine::ScopedConnection>>();
    // Both fight handlers share ownership of the list, so it outlives this function. Clearing it
    // here as well as at the end drops the old fighters' connections even if a fight never
    // reported its end.
    c.events.emplace_back(ZanFight::FightStarted().Add([fighters](ZanFight& fight) {
        fighters->clear();
        auto [player, enemy] = fight.Fighters();
        for (ZanMonster* monster : {player, enemy}) {
            if (!monster) continue;
            // The role tells the two sides apart when both fighters are of the same kind; a check
            // then reads like "player Name 87.5".
            const std::string role = monster == player ? "player " : "enemy ";
            fighters->emplace_back(monster->HealthChanged().Add([role](ZanMonster& m) {
                engine::RunReplay::Check("hp", role + m.Name() + " " + Health(m));
            }));
        }
    }));
    c.events.emplace_back(ZanFight::FightEnded().Add([fighters](ZanFight& fight) {
        fighters->clear();
        engine::RunReplay::Check("fight", fight.Success() ? "won" : "lost");
        engine::RunReplay::KeepRecent();
    }));
    c.events.emplace_back(ZanPlayerData::MoneyChanged().Add(
        [](int money, int) { engine::RunReplay::Check("coins", std::to_string(money)); }));
    c.events.emplace_back(SavedValue<>::Stored().Add([](const std::string& key, const std::string& text) {
        engine::RunReplay::Check("saved", key + "=" + text);
    }));
    // The state is recorded as its number, so reordering the values of FtueState changes the text
    // of this check.
    c.streams.push_back(Ftue::State().Subscribe(
        [](const FtueState& s) { engine::RunReplay::Check("ftue", std::to_string(static_cast<int>(s))); }));
    return c;
}

std::vector<std::string> GameReplayChecks::StartFiles() {
    return {SavedValue<>::context, "SaveData", "SaveData_hash", "Analytics", "settings"};
}

// Shorter than the start list: only the saved values' file is named here, not the other four
// entries.
std::vector<std::string> GameReplayChecks::EndFiles() { return {SavedValue<>::context}; }
