#pragma once
// Singleton<T>: base of a component found or made on demand (T is the
// component itself). Instance(), under a lock:
//   - uses the one live T of the open scenes ("[Singleton] Using instance
//     already created: <object>");
//   - with several, logs an error and uses the first found;
//   - with none, makes one on a new object named "~" + T's full name, kept
//     across scene loads.
// Once any T is destroyed the application counts as quitting: Instance()
// warns and answers null from then on, so nothing is re-made during teardown.
#include <mutex>
#include <vector>

#include "framework/lite/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        const std::string name = Halvorn::Lite::FullTypeName<T>();
        if (applicationIsQuitting) {
            engine::Log::Warning("[Singleton] Instance '" + name +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::mutex> guard(_lock);
        if (!_instance) {
            std::vector<T*> found = engine::FindComponents<T>();
            _instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1) {
                engine::Log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
                    "the scene might fix it.");
                return _instance.Get();
            }
            if (found.empty()) {
                engine::SceneObject& object = engine::SceneObject::Create("~" + name);
                _instance = &object.AddComponent<T>();
                engine::KeepAcrossSceneLoads(object);
                engine::Log::Info("[Singleton] An instance of " + name + " is needed in the scene, so '" +
                                  object.Name() + "' was created with KeepAcrossScenes.");
            } else {
                engine::Log::Info("[Singleton] Using instance already created: " + found.front()->Object().Name());
            }
        }
        return _instance.Get();
    }
    static bool ApplicationIsQuitting() { return applicationIsQuitting; }
    // Back to a fresh process (tests).
    static void ResetClassState() {
        _instance = nullptr;
        applicationIsQuitting = false;
    }

protected:
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;
};
