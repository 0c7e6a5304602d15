#include "platform/core/EngineScoped.h"

#include "platform/core/Engine.h"

namespace engine {

namespace {
ScopedStore& Detached() {
    // Never destroyed: objects left between engines at exit may refer to
    // other statics that are already gone.
    static ScopedStore* store = new ScopedStore;
    return *store;
}
}  // namespace

void* ScopedStore::Find(const void* key) const {
    for (const auto& [k, object] : _objects)
        if (k == key) return object.get();
    return nullptr;
}

void* ScopedStore::Add(const void* key, std::shared_ptr<void> object) {
    void* raw = object.get();
    _objects.emplace_back(key, std::move(object));
    return raw;
}

void ScopedStore::Clear() {
    while (!_objects.empty()) {
        // Out of the list before it dies, so its destructor sees a consistent store.
        std::shared_ptr<void> last = std::move(_objects.back().second);
        _objects.pop_back();
        last.reset();
    }
}

ScopedStore& ScopedStore::Current() { return Engine::Exists() ? Engine::Current().Scoped() : Detached(); }

void ScopedStore::ClearDetached() { Detached().Clear(); }

}  // namespace engine
