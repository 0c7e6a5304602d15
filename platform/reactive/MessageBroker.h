#pragma once
// MessageBroker: typed publish/subscribe. Publish<T>(msg) delivers msg at
// once, synchronously, in subscription order, to the receivers of exactly
// type T (not of its bases); messages are not kept, so a receiver added later
// does not get earlier ones. Each type is a Subject<T> (see Subject.h for
// re-entrant use).
//
// Default() is the current engine's broker (a new engine starts with a fresh
// one), which the start-up composition registers; tests and tools may make
// their own.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/reactive/Subject.h"

namespace engine {

class MessageBroker {
public:
    MessageBroker() = default;
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;

    static MessageBroker& Default();

    template <class T>
    void Publish(const T& message) {
        auto it = _subjects.find(std::type_index(typeid(T)));
        if (it == _subjects.end()) return;  // nobody ever asked for T
        auto subject = std::static_pointer_cast<Subject<T>>(it->second);  // kept alive during delivery
        subject->OnNext(message);
    }

    template <class T>
    Observable<T> Receive() {
        auto& slot = _subjects[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<Subject<T>>();
        return std::static_pointer_cast<Subject<T>>(slot)->AsObservable();
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _subjects;
};

}  // namespace engine
