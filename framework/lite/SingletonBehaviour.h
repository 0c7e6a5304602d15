#pragma once
// SingletonBehaviour<T>: base of a component of which one instance should
// exist (T is the component itself).
//
//   - Instance() creates the instance on demand: a new object named
//     "<" + T's full name + ">", kept across scene loads when IsPersistent().
//   - An instance made any other way (from a template) becomes the instance
//     when there is none; when there is one already, it is a duplicate and is
//     destroyed: the component only, or its whole object, by
//     MultipleInstanceDestroyStrategy().
//   - Once the application quits, Instance() no longer creates (it answers
//     null when no instance is left).
// A derived type overriding OnCreate, OnDestroy or OnApplicationQuit calls
// the base's first.
#include "framework/lite/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Halvorn::Lite::AntiPattern {

template <class T>
class SingletonBehaviour : public engine::Component {
public:
    enum class DestroyStrategy { Component = 0, SceneObject = 1 };

    static T* Instance() {
        if (!_instance && !_applicationQuit) {
            engine::SceneObject& object = engine::SceneObject::Create("<" + FullTypeName<T>() + ">");
            T& created = object.AddComponent<T>();
            if (!_instance) _instance = &created;  // its creation step has not run (no loaded scene)
        }
        return _instance.Get();
    }
    static bool ApplicationQuit() { return _applicationQuit; }
    // Back to a fresh process (tests).
    static void ResetClassState() {
        _instance = nullptr;
        _applicationQuit = false;
    }

protected:
    virtual bool IsPersistent() const { return true; }
    virtual DestroyStrategy MultipleInstanceDestroyStrategy() const { return DestroyStrategy::Component; }

    void OnCreate() override {
        T* self = static_cast<T*>(this);
        if (!_instance) {
            _instance = self;
            if (IsPersistent()) engine::KeepAcrossSceneLoads(Object());
            return;
        }
        if (_instance.Get() == self) return;
        if (MultipleInstanceDestroyStrategy() == DestroyStrategy::SceneObject)
            engine::Destroy(&Object());
        else
            engine::Destroy(this);
    }
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instance = nullptr;
    }
    void OnApplicationQuit() override { _applicationQuit = true; }

private:
    static inline engine::Ref<T> _instance;
    static inline bool _applicationQuit = false;
};

}  // namespace Halvorn::Lite::AntiPattern
