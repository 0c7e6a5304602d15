#pragma once
// GameSceneContext: the start-up composition of the game scene. Put it on the
// scene's first root object, with the installers on the same object or below
// it (CoreServicesInstaller, GameInstaller, JoystickInstaller and the
// analytics installer).
//
// On creation, in this order:
//   1. a new container runs every installer component found on this object
//      and its descendants (inactive ones included), in hierarchy order;
//   2. the container starts: the eager services are made (GameplayService,
//      and with it the debug, state and meta services);
//   3. every SceneInjectable component of the scene is injected (screens,
//      and the UIHapticPopulator that gives their buttons the click cue).
// The services live until this component is destroyed (with the scene).
// A composition error (missing binding, cycle) is logged and thrown on: the
// scene cannot run without its services.
#include <memory>

#include "platform/core/Component.h"
#include "platform/di/Container.h"

class GameSceneContext : public engine::Component {
public:
    GameSceneContext();
    ~GameSceneContext() override;

    // The context created last that still exists, or null.
    static GameSceneContext* Current() { return _current; }

    // Null before creation and after destruction.
    engine::Container* GetContainer() const { return _container.get(); }
    // Injects a component made after start-up (a spawned screen, a test
    // probe) when it is a SceneInjectable; others are left alone.
    void InjectInto(engine::Component& component);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline GameSceneContext* _current = nullptr;
    std::unique_ptr<engine::Container> _container;
};
