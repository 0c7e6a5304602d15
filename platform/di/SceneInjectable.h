#pragma once
// SceneInjectable: a scene component that receives services from its
// scene's container. The scene's context (the game's GameSceneContext)
// calls InjectFrom once, when it starts, on every such component of its
// scene (inactive ones included), before their own OnCreate runs. It lives
// with the container so that components of every layer can take services.
//
// Derive from Injectable<Self> and give the component a public
// `Construct(...)` taking its services (as S&, S* or std::shared_ptr<S>):
//     class IntroUI : public engine::Component, public engine::Injectable<IntroUI> {
//     public:
//         void Construct(GameStateService& state, GameplayService& gameplay);
//     };
#include "platform/di/Container.h"

namespace engine {

class SceneInjectable {
public:
    virtual ~SceneInjectable() = default;
    virtual void InjectFrom(Container& container) = 0;
};

// Calls container.Inject on the concrete type, which resolves Construct's
// parameters and calls it.
template <class Self>
class Injectable : public SceneInjectable {
public:
    void InjectFrom(Container& container) override { container.Inject(static_cast<Self&>(*this)); }
};

}  // namespace engine
