#pragma once
// ServiceLocator: a process-wide registry from type to one service object,
// for code that cannot be given its dependencies. Prefer injection.
//
// A second registration of a type is refused with a warning and the first
// service stays; a lookup of an unregistered type answers false and null
// with a warning. Main thread only.
#include <algorithm>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "framework/lite/TypeName.h"
#include "platform/core/Log.h"

namespace Halvorn::Lite::AntiPattern {

class ServiceLocator {
public:
    static ServiceLocator& Instance() {
        static ServiceLocator instance;
        return instance;
    }

    template <class T>
    void RegisterService(std::shared_ptr<T> service) {
        if (_registeredServices.count(typeid(T))) {
            engine::Log::Warning("Service of type " + FullTypeName<T>() + " already registered!");
            return;
        }
        _registeredServices.emplace(typeid(T), std::static_pointer_cast<void>(std::move(service)));
    }

    template <class T>
    bool TryGetService(std::shared_ptr<T>& service) const {
        auto it = _registeredServices.find(typeid(T));
        if (it == _registeredServices.end()) {
            engine::Log::Warning("Service of type " + FullTypeName<T>() + " not found!");
            service = nullptr;
            return false;
        }
        service = std::static_pointer_cast<T>(it->second);
        return true;
    }

    // Holds `obj` alive for the rest of the run (once, however often added).
    void AddToIndestructible(std::shared_ptr<void> obj) {
        if (std::find(_indestructibleInstances.begin(), _indestructibleInstances.end(), obj) ==
            _indestructibleInstances.end())
            _indestructibleInstances.push_back(std::move(obj));
    }
    void RemoveFromNonDestroyable(const std::shared_ptr<void>& obj) { std::erase(_indestructibleInstances, obj); }
    bool IsHeld(const std::shared_ptr<void>& obj) const {
        return std::find(_indestructibleInstances.begin(), _indestructibleInstances.end(), obj) !=
               _indestructibleInstances.end();
    }

    // Back to a fresh process (tests).
    void Clear() {
        _registeredServices.clear();
        _indestructibleInstances.clear();
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> _registeredServices;
    std::vector<std::shared_ptr<void>> _indestructibleInstances;
};

}  // namespace Halvorn::Lite::AntiPattern
