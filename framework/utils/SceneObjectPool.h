#pragma once
// A pool of scene objects: leased items are active, listed and at the local
// origin; returned ones are inactive and hidden (see EngineExtensions::Hide).
#include "framework/utils/Pool.h"

class SceneObjectPool : public Pool<engine::SceneObject> {
protected:
    void OnLease(engine::SceneObject& item) override;
    void OnReturn(engine::SceneObject& item) override;
};
