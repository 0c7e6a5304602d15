/*
 * Makes each binding's instance on first request and keeps it for later ones. ResolveBinding runs
 * the binding's provide function, which may ask the container for more types, so requests nest.
 * Each nested step sits on _chain, which serves both to detect cycles and to describe the path in
 * errors. Finished instances are appended to _owned, dependencies before their users, and the
 * destructor empties that list from the back.
 */
#include "platform/di/Container.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

namespace detail {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // The returned buffer is allocated with malloc and is ours to free; it is null on failure,
    // which free accepts.
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && text) ? text : type.name();
    std::free(text);
    // Types local to a file read better without it.
    const std::string anonymous = "(anonymous namespace)::";
    for (auto at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous, at))
        name.erase(at, anonymous.size());
    return name;
}

}  // namespace detail

namespace {

// "A -> B -> C", leaving out continuation steps (except as the first).
template <class It>
std::string JoinChain(It begin, It end) {
    std::string out;
    for (It it = begin; it != end; ++it) {
        // Entries A, A (silent), B print as "A -> B".
        if (it->silent && it != begin) continue;
        if (!out.empty()) out += " -> ";
        out += it->name;
    }
    return out;
}

}  // namespace

Container::Container() = default;

Container::~Container() {
    // Caches first, so the owned list holds the last reference of what it made.
    for (auto& b : _bindings) b->instance.reset();
    _singles.clear();
    while (!_owned.empty()) _owned.pop_back();
    // An instance given to FromInstance is also held by its provide function, so the container
    // lets go of it only here.
    _bindings.clear();
}

Container::ChainEntry::ChainEntry(Container& c, const void* key, const std::string& name, bool continuation)
    : _c(c) {
    // Keys are compared by address. With X, A, B in progress, a new request for A reports "A -> B
    // -> A" and leaves X out. The throw comes before the push, so the chain stays balanced.
    for (std::size_t i = 0; i < c._chain.size(); ++i) {
        if (c._chain[i].key != key) continue;
        std::vector<Request> cycle(c._chain.begin() + static_cast<std::ptrdiff_t>(i), c._chain.end());
        cycle.push_back({key, name});
        throw ContainerError("Container: dependency cycle: " + JoinChain(cycle.begin(), cycle.end()));
    }
    // Hidden only if the step before has the same name; an interface and its implementation both
    // appear.
    bool silent = continuation && !c._chain.empty() && c._chain.back().name == name;
    c._chain.push_back({key, name, silent});
}

Container::ChainEntry::~ChainEntry() { _c._chain.pop_back(); }

Container::Binding& Container::AddBinding(std::type_index type, std::string name) {
    if (_byType.count(type)) throw ContainerError("Container: " + name + " is bound twice");
    auto b = std::make_unique<Binding>();
    b->name = std::move(name);
    Binding& ref = *b;
    // Bindings live on the heap, so pointers held by _byType and the binders survive growth of
    // this vector.
    _bindings.push_back(std::move(b));
    _byType.emplace(type, &ref);
    return ref;
}

Container::Binding* Container::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

std::shared_ptr<void> Container::ResolveBinding(Binding& b) {
    if (b.instance) return b.instance;
    ChainEntry entry(*this, &b, b.name);
    if (!b.provide)
        throw ContainerError("Container: " + b.name +
                             " has no source (bind it To<Impl>(), FromInstance or FromFactory)");
    std::shared_ptr<void> made = b.provide(*this);
    b.instance = made;
    // An instance reached through several bindings is listed several times and dies with its
    // earliest entry, which keeps its place in the creation order.
    Keep(made);
    return made;
}

void Container::ThrowMissing(const std::string& name) const {
    std::string text = "Container: nothing is bound to " + name;
    if (!_chain.empty()) {
        std::vector<Request> chain = _chain;
        chain.push_back({nullptr, name});
        text += " (needed by: " + JoinChain(chain.begin(), chain.end()) + ")";
    }
    throw ContainerError(text);
}

void Container::Start() {
    _started = true;
    // By index: a factory may add bindings while this runs.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& b = *_bindings[i];
        if (b.nonLazy && !b.instance) ResolveBinding(b);
    }
}

}  // namespace engine
