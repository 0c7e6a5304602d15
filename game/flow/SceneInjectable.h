#pragma once
// SceneInjectable: a scene component that receives services from the game
// scene's container. The scene's GameSceneContext calls InjectFrom once, when
// it starts, on every such component of its scene (inactive ones included),
// before their own OnCreate runs.
//
// Derive from Injectable<Self> and give the component a public
// `Construct(...)` taking its services (as S&, S* or std::shared_ptr<S>):
//     class IntroUI : public engine::Component, public Injectable<IntroUI> {
//     public:
//         void Construct(GameStateService& state, GameplayService& gameplay);
//     };
#include "platform/di/Container.h"

class SceneInjectable {
public:
    virtual ~SceneInjectable() = default;
    virtual void InjectFrom(engine::Container& container) = 0;
};

// Calls container.Inject on the concrete type, which resolves Construct's
// parameters and calls it.
template <class Self>
class Injectable : public SceneInjectable {
public:
    void InjectFrom(engine::Container& container) override { container.Inject(static_cast<Self&>(*this)); }
};
