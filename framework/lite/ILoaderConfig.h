#pragma once
// ILoaderConfig: how playing from the editor loads its scenes. Nothing reads
// it while the game runs; the loader only keeps a reference to its asset.
#include <string>

namespace Halvorn::Lite::Bootstrap {

enum class EditorSceneLoadMode { GameBuildLogic = 0, CurrentSceneWithMainScene = 1, CurrentScene = 2 };

class ILoaderConfig {
public:
    virtual ~ILoaderConfig() = default;
    virtual std::string MainScene() const = 0;
    virtual Bootstrap::EditorSceneLoadMode EditorSceneLoadMode() const = 0;
    virtual std::string CurrentScenePath() const = 0;
    virtual void SetCurrentScenePath(std::string path) = 0;
    virtual bool ShowSplashScreenOnPlay() const = 0;
};

}  // namespace Halvorn::Lite::Bootstrap
