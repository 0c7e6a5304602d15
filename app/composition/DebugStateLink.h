#pragma once
// The one place where the debug tools reach the game state: Reset, NextLevel
// and PreviousLevel send the game back to Reload; every other operation
// leaves the state alone. The connection lives as long as `state`.
class DebugService;
class GameStateService;

void ReloadOnDebugOps(GameStateService& state, DebugService& debug);
