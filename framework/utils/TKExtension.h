#pragma once
// Filling authored component references. Each Ensure operation looks the
// component up only when the reference is empty or its target destroyed,
// and leaves a live reference alone.
#include "platform/core/Find.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class TKExtension {
public:
    // The object's own T.
    template <class T>
    static void EnsureComponent(engine::SceneObject& object, engine::Ref<T>& component, bool optional = false) {
        if (Missing(component)) component = engine::Ref<T>(object.GetComponent<T>());
        AssertComponent(object, component, "attached", optional);
    }
    // The first T on the object or its active descendants.
    template <class T>
    static void EnsureComponentInChildren(engine::SceneObject& object, engine::Ref<T>& component,
                                          bool optional = false) {
        if (!Missing(component)) return;
        component = engine::Ref<T>(object.GetComponentInChildren<T>(false));
        AssertComponent(object, component, "child", optional);
    }
    // The first T on the object or its ancestors.
    template <class T>
    static void EnsureComponentInParent(engine::SceneObject& object, engine::Ref<T>& component,
                                        bool optional = false) {
        if (!Missing(component)) return;
        component = engine::Ref<T>(object.GetComponentInParent<T>());
        AssertComponent(object, component, "parent", optional);
    }
    // An active T anywhere in the open scenes.
    template <class T>
    static void EnsureAndFindComponent(engine::SceneObject& object, engine::Ref<T>& component, bool optional = false) {
        if (Missing(component)) component = engine::Ref<T>(engine::FindComponent<T>(false));
        AssertComponent(object, component, "in scene", optional);
    }

    // The same, called from a component on its own object.
    template <class T>
    static void EnsureComponent(engine::Component& self, engine::Ref<T>& component, bool optional = false) {
        EnsureComponent(self.Object(), component, optional);
    }
    template <class T>
    static void EnsureComponentInChildren(engine::Component& self, engine::Ref<T>& component, bool optional = false) {
        EnsureComponentInChildren(self.Object(), component, optional);
    }
    template <class T>
    static void EnsureComponentInParent(engine::Component& self, engine::Ref<T>& component, bool optional = false) {
        EnsureComponentInParent(self.Object(), component, optional);
    }
    template <class T>
    static void EnsureAndFindComponent(engine::Component& self, engine::Ref<T>& component, bool optional = false) {
        EnsureAndFindComponent(self.Object(), component, optional);
    }

    // Deliberately without effect: a missing reference is not reported here.
    template <class T>
    static void AssertComponent(engine::SceneObject&, const engine::Ref<T>&, const char* noun = "attached",
                                bool optional = false) {
        (void)noun;
        (void)optional;
    }

    // Destroys every child object, last child first; the destruction takes
    // effect at the end of the frame.
    static void ClearChildren(engine::Transform& transform);

private:
    template <class T>
    static bool Missing(const engine::Ref<T>& component) {
        T* t = component.Get();
        return !t || t->IsDestroyed();
    }
};
