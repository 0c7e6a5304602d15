#pragma once
// GameState: the global state of the game. The live game only goes from
// Reload to Intro (at start and after a debug reload); the other values are
// kept for the screens bound to them and for the earlier prototype.
enum class GameState : int {
    Splash = 0,
    Menu = 1,
    Intro = 2,
    Game = 3,
    Win = 4,
    Reload = 5,
    Customization = 6,
    Fail = 7,
    PreWin = 8,
    Reward = 9,
};

// "Reload", "Intro", ...; "Unknown" for a value outside the list.
inline const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Splash: return "Splash";
        case GameState::Menu: return "Menu";
        case GameState::Intro: return "Intro";
        case GameState::Game: return "Game";
        case GameState::Win: return "Win";
        case GameState::Reload: return "Reload";
        case GameState::Customization: return "Customization";
        case GameState::Fail: return "Fail";
        case GameState::PreWin: return "PreWin";
        case GameState::Reward: return "Reward";
    }
    return "Unknown";
}
