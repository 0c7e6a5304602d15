#pragma once
// EngineScoped<T>: one T per engine.
//
// State that belongs to a run of the game rather than to an object (a
// stand-in SDK's ad units, a manager's pending callbacks, a warn-once list)
// lives here instead of in class-level statics, so it ends with its engine
// and a new engine starts from fresh state: no earlier run's callbacks,
// timers or flags carry over, and nothing needs resetting by hand.
//
//   struct State { int shown = 0; };
//   EngineScoped<State>::Get().shown++;
//
// Get() makes the T (default-constructed) on first use in the current
// engine. The engine destroys its objects after its scenes have been torn
// down, newest first, while it is still the current engine. Between engines
// (none exists) Get() answers a detached T; the next engine starts without
// it. A reference from Get() is good until its engine ends: do not keep it
// across engines. Main thread only.
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The objects of one engine (or of the time between engines), by type.
class ScopedStore {
public:
    ScopedStore() = default;
    ScopedStore(const ScopedStore&) = delete;
    ScopedStore& operator=(const ScopedStore&) = delete;
    ~ScopedStore() { Clear(); }

    void* Find(const void* key) const;
    void* Add(const void* key, std::shared_ptr<void> object);
    // Destroys the objects newest first; objects made meanwhile (by a
    // destructor) go too.
    void Clear();

    // The current engine's store, or the detached one between engines.
    static ScopedStore& Current();
    // Forgets the detached objects; the engine calls it when it starts.
    static void ClearDetached();

private:
    std::vector<std::pair<const void*, std::shared_ptr<void>>> _objects;
};

template <class T>
class EngineScoped {
public:
    static T& Get() {
        ScopedStore& store = ScopedStore::Current();
        if (void* found = store.Find(&Key)) return *static_cast<T*>(found);
        return *static_cast<T*>(store.Add(&Key, std::make_shared<T>()));
    }

private:
    static inline const char Key = 0;  // its address tells the types apart
};

}  // namespace engine
