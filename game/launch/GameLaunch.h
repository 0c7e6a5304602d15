#pragma once
// GameLaunch: what the executable does to start the game.
//
// Start() logs the build number, removes the temporary files that saves
// interrupted by a kill left behind, loads the string tables and picks the
// language (GameLanguage), connects the player's data to combat
// (PlayerDataProgress), sets the build list from "build.json"
// (index 0: the loader scene, index 1: the game scene), starts the ad SDK,
// maps the keyboard shortcuts and loads build index 0, whose LoadGameScene
// plays the splash and opens the game scene. `skipSplash` (the --skip-splash
// option) goes straight to the game scene.
//
// Keys and gamepad buttons press the named controls the way a tap would (a
// held key holds the control), as the default binding "input/Controls" and
// the player's saved keys say (KeyBindings). The debug keys (M, R, N, P, C,
// B, V, J) stay free.

namespace engine {
class Engine;
}

class GameLaunch {
public:
    static constexpr int LoaderSceneIndex = 0;
    static constexpr int GameSceneIndex = 1;

    static constexpr const char* SkipSplashOption = "--skip-splash";
    static constexpr const char* ControlsPath = "input/Controls";

    static void Start(engine::Engine& engine, bool skipSplash = false);
    static void RemoveLeftoversOfInterruptedSaves();
    static void MapKeys(engine::Engine& engine);
};
