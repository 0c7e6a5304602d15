#pragma once
// GameLaunch: what the executable does to start the game.
//
// Start() logs the build number, removes the temporary files that saves
// interrupted by a kill left behind, sets the build list from "build.json"
// (index 0: the loader scene, index 1: the game scene), starts the ad SDK,
// maps the keyboard shortcuts and loads build index 0, whose LoadGameScene
// plays the splash and opens the game scene. `skipSplash` (the --skip-splash
// option) goes straight to the game scene.
//
// Keyboard shortcuts press the named controls the way a tap would (a held
// key holds the control): A, F, I the signs; Space and Z attack; X and Left
// Shift block while held; E the special attack; Return whichever of the
// play, next and retry buttons is shown (ContinueKey). The debug keys
// (M, R, N, P, C, B, V, J) stay free.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Input.h"

namespace engine {
class Engine;
}

class GameLaunch {
public:
    static constexpr int LoaderSceneIndex = 0;
    static constexpr int GameSceneIndex = 1;

    static constexpr const char* SkipSplashOption = "--skip-splash";

    static void Start(engine::Engine& engine, bool skipSplash = false);
    static void RemoveLeftoversOfInterruptedSaves();
    // The fixed shortcuts (key, control name); Return and Escape are routed by ContinueKey.
    static std::vector<std::pair<engine::Key, std::string>> Shortcuts();
    static void MapKeys(engine::Engine& engine);
    // The buttons Return presses, in order of preference.
    static std::vector<std::string> ContinueButtons();
    // The buttons Escape presses: the unlock dialog's skip, the roster's close.
    static std::vector<std::string> BackButtons();
};
