/*
 * Builds the scene's service container and hands it to the components that want services. Creation
 * searches this object's subtree for installers but the whole scene for injectable components, and
 * later arrivals go through InjectInto. Bindings must all be in place before the container starts,
 * since eager services resolve others.
 */
#include "app/composition/GameSceneContext.h"

#include <exception>
#include <vector>

#include "app/composition/CompositionTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/di/Installer.h"
#include "platform/di/SceneInjectable.h"

namespace {

// Components of `object` and its descendants that are `T`, in hierarchy order.
template <class T>
void Collect(const engine::SceneObject& object, std::vector<engine::Component*>& out) {
    // The cast goes through the runtime type, so T can be an interface that Component itself does
    // not derive from.
    for (const auto& c : object.Components())
        if (!c->IsDestroyed() && dynamic_cast<T*>(c.get())) out.push_back(c.get());
    // A parent's components come before its children's, so bindings made higher up are registered
    // first.
    for (const auto& child : object.Children()) Collect<T>(*child, out);
}

// Components that take no services are left alone.
void Inject(engine::Component& component, engine::Container& container) {
    if (auto* injectable = dynamic_cast<engine::SceneInjectable*>(&component)) injectable->InjectFrom(container);
}

}  // namespace

GameSceneContext::GameSceneContext() = default;

GameSceneContext::~GameSceneContext() {
    // Covers a context deleted without OnDestroy. The comparison keeps an older context from
    // clearing a newer one's entry.
    if (_current == this) _current = nullptr;
}

void GameSceneContext::OnCreate() {
    _current = this;
    try {
        _container = std::make_unique<engine::Container>();
        std::vector<engine::Component*> installers;
        Collect<engine::Installer>(Object(), installers);
        // The cast cannot give null here, because Collect kept only components that passed the
        // same cast.
        for (engine::Component* c : installers) _container->Install(*dynamic_cast<engine::Installer*>(c));
        _container->Start();

        // Targets are gathered before the first injection, so the scene walk is finished by the
        // time injected code runs.
        std::vector<engine::Component*> targets;
        if (engine::Scene* scene = Object().GetScene()) {
            for (const auto& root : scene->Roots())
                if (!root->IsDestroyed()) Collect<engine::SceneInjectable>(*root, targets);
        } else {
            // An object outside any scene has no roots to walk, so only its own subtree is served.
            Collect<engine::SceneInjectable>(Object(), targets);
        }
        for (engine::Component* c : targets) Inject(*c, *_container);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Game scene composition failed: ") + e.what(), &Object());
        throw;
    }
}

void GameSceneContext::InjectInto(engine::Component& component) {
    if (!_container) {
        engine::Log::Warning("GameSceneContext: no container to inject " + component.Name() + " from", &Object());
        return;
    }
    Inject(component, *_container);
}

void GameSceneContext::OnDestroy() {
    // Services go before the scene objects they may refer to.
    _container.reset();
    if (_current == this) _current = nullptr;
}

void RegisterGameSceneContextTypes() { engine::RegisterComponent<GameSceneContext>("GameSceneContext"); }
