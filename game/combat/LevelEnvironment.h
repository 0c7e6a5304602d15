#pragma once
// LevelEnvironment: a level's scenery, the template that holds its arenas.
// The level flow keeps one instance in the world at a time.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}
class FightScene;

class LevelEnvironment : public engine::Component {
public:
    std::string _environmentName;                       // the object's name when left empty
    engine::Ref<engine::SceneObject> _levelCamera;      // the scenery's own camera
    std::vector<engine::Ref<FightScene>> _fightScenes;  // its arenas; collected when left empty

    const std::string& Name() const;
    const std::vector<engine::Ref<FightScene>>& FightScenes() const { return _fightScenes; }
    engine::SceneObject* LevelCamera() const { return _levelCamera.Get(); }

    // Collects every arena below the scenery, inactive ones included.
    void FindFightScenes();
    FightScene& CreateNewFightScene();


protected:
    void OnCreate() override;
};
