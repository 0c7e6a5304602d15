#pragma once
// Container: the dependency-injection container of a scene's start-up
// composition.
//
// Bindings. Every binding yields ONE shared instance per container (AsSingle
// only says so); there are no per-request instances.
//     c.Bind<DebugService>();                             // made with new, on first request
//     c.Bind<GameplayService>().AsSingle().NonLazy();     // made at Start()
//     c.Bind<ISaveSystem>().FromInstance(saveSystem);     // shared_ptr: shared; T*: not owned
//     c.Bind<IClock>().To<GameClock>();                   // made as GameClock
//     c.Bind<Foo>().FromFactory([](Container& c) { return std::make_shared<Foo>(c.Resolve<Bar>()); });
//     c.BindInterfacesAndSelfTo<AnalyticsManager, IAnalytics>().FromInstance(manager);
// Two bindings that make the same implementation type with new (To<Impl>,
// or Impl's own binding) share one instance of it; a To<Impl> whose Impl has
// a binding of its own goes through that binding (so FromInstance there
// serves both).
//
// Injection. A type made with new is default-constructed; if it has a public,
// non-overloaded member `Construct(...)`, its parameters are resolved first
// (left to right) and then Construct is called with them. Parameters are
// services taken as `S&`, `const S&`, `S*` or `std::shared_ptr<S>`.
// Dependencies are therefore complete (made and injected) before the object
// that needs them is even constructed: creation follows dependency order.
// Inject(obj) does the same for an object made elsewhere (scene components).
// Instances given with FromInstance or made by a factory are not injected:
// they arrive ready (a factory gets the container to resolve or Inject).
//
// Errors (ContainerError) name the types by the name given to Bind<T>(name),
// else by their demangled C++ name, with the chain of requests:
//     "Container: nothing is bound to MetaService (needed by: GameplayService -> MetaService)"
//     "Container: dependency cycle: A -> B -> A"
// A failed creation leaves nothing cached; a later request tries again.
//
// Lifetime. The container owns what it made or was given as shared_ptr, and
// releases them in reverse order of creation, so an instance goes before the
// ones it depends on. Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/ContainerError.h"
#include "platform/di/Installer.h"

namespace engine {

namespace detail {

std::string DemangledTypeName(const std::type_info& type);

template <class T>
concept HasConstruct = requires { &T::Construct; };

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

enum class ParamKind { Reference, Pointer, Shared };

// How one Construct parameter is resolved and held until the call.
template <class P>
struct InjectParam {
    using Decayed = std::remove_cvref_t<P>;
    static_assert(IsSharedPtr<Decayed>::value || std::is_pointer_v<Decayed> || std::is_lvalue_reference_v<P>,
                  "Construct parameters are services: take them as S&, S* or std::shared_ptr<S>");
    static constexpr ParamKind kind = IsSharedPtr<Decayed>::value ? ParamKind::Shared
                                      : std::is_pointer_v<Decayed> ? ParamKind::Pointer
                                                                    : ParamKind::Reference;
    using Stored = std::conditional_t<kind == ParamKind::Reference, P, Decayed>;
};
template <class D>
struct ServiceOf {
    using type = std::remove_cv_t<D>;
};
template <class X>
struct ServiceOf<std::shared_ptr<X>> {
    using type = std::remove_cv_t<X>;
};
template <class X>
struct ServiceOf<X*> {
    using type = std::remove_cv_t<X>;
};

}  // namespace detail

class Container {
    struct Binding;

public:
    // Fluent set-up of one binding; every call returns the binder.
    template <class T>
    class Binder {
    public:
        // Make the instance as `Impl` (default-constructed, then injected),
        // or take it from Impl's own binding where Impl has one.
        template <class Impl>
        Binder& To() {
            static_assert(std::is_base_of_v<T, Impl> || std::is_same_v<T, Impl>, "To<Impl>: Impl must derive from T");
            Binding* self = _binding;
            _binding->provide = [self](Container& c) -> std::shared_ptr<void> {
                std::shared_ptr<Impl> impl;
                Binding* own = c.Find(typeid(Impl));
                if (own && own != self) {
                    impl = std::static_pointer_cast<Impl>(c.ResolveBinding(*own));
                } else if constexpr (std::is_default_constructible_v<Impl> && !std::is_abstract_v<Impl>) {
                    impl = c.Single<Impl>();
                } else {
                    throw ContainerError("Container: " + c.NameOf<Impl>() +
                                         " cannot be made with new; give it a binding with FromInstance or FromFactory");
                }
                std::shared_ptr<T> asT = impl;
                return asT;
            };
            return *this;
        }
        // A shared instance, owned together with the container.
        Binder& FromInstance(std::shared_ptr<T> instance) {
            if (!instance) throw ContainerError("Container: FromInstance(null) for " + _binding->name);
            _binding->provide = [instance](Container&) -> std::shared_ptr<void> { return instance; };
            return *this;
        }
        // An instance owned elsewhere (an authored object, a scene component,
        // a process-wide default); it must outlive the container.
        Binder& FromInstance(T* instance) {
            if (!instance) throw ContainerError("Container: FromInstance(null) for " + _binding->name);
            return FromInstance(std::shared_ptr<T>(std::shared_ptr<void>(), instance));
        }
        // `factory()` or `factory(Container&)`, returning std::shared_ptr or
        // std::unique_ptr to T or a type derived from it; called once, on the
        // first request.
        template <class F>
        Binder& FromFactory(F factory) {
            std::string name = _binding->name;
            _binding->provide = [factory = std::move(factory), name](Container& c) mutable -> std::shared_ptr<void> {
                auto made = [&] {
                    if constexpr (std::is_invocable_v<F&, Container&>) return factory(c);
                    else return factory();
                }();
                using R = decltype(made);
                static_assert(IsOwningPtr<R>::value, "FromFactory: return std::shared_ptr or std::unique_ptr");
                std::shared_ptr<T> asT = std::move(made);
                if (!asT) throw ContainerError("Container: the factory for " + name + " returned null");
                return asT;
            };
            return *this;
        }
        Binder& AsSingle() { return *this; }
        // Make the instance at Container::Start() rather than on first request.
        Binder& NonLazy() {
            _binding->nonLazy = true;
            return *this;
        }

    private:
        friend class Container;
        template <class R>
        struct IsOwningPtr : std::bool_constant<detail::IsSharedPtr<R>::value || detail::IsUniquePtr<R>::value> {};
        explicit Binder(Binding& b) : _binding(&b) {}
        Binding* _binding;
    };

    Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    // Binds T. With a name, errors call T by that name. Binding a type twice
    // is an error. Without a source, T is made with new (T must then be a
    // default-constructible class, else the first request fails).
    template <class T>
    Binder<T> Bind(std::string name = {}) {
        static_assert(std::is_class_v<T>, "Bind<T>: T must be a class type");
        if (!name.empty()) _names[typeid(T)] = name;
        Binding& b = AddBinding(typeid(T), NameOf<T>());
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            b.provide = [](Container& c) -> std::shared_ptr<void> { return c.Single<T>(); };
        }
        return Binder<T>(b);
    }

    // Binds Impl to itself and each interface to the same instance. Set the
    // source (FromInstance, FromFactory) on the returned binder.
    template <class Impl, class... Interfaces>
    Binder<Impl> BindInterfacesAndSelfTo(std::string name = {}) {
        static_assert((std::is_base_of_v<Interfaces, Impl> && ...), "every interface must be a base of Impl");
        Binder<Impl> self = Bind<Impl>(std::move(name));
        (Bind<Interfaces>().template To<Impl>(), ...);
        return self;
    }

    void Install(Installer& installer) { installer.InstallBindings(*this); }

    // Makes every NonLazy instance not made yet, in binding order (each after
    // its dependencies). May be called again after more bindings.
    void Start();
    bool Started() const { return _started; }

    template <class T>
    std::shared_ptr<T> ResolveShared() {
        Binding* b = Find(typeid(T));
        if (!b) ThrowMissing(NameOf<T>());
        return std::static_pointer_cast<T>(ResolveBinding(*b));
    }
    template <class T>
    T& Resolve() {
        return *ResolveShared<T>();
    }
    // nullptr when nothing is bound to T; other failures still throw.
    template <class T>
    T* TryResolve() {
        Binding* b = Find(typeid(T));
        return b ? static_cast<T*>(ResolveBinding(*b).get()) : nullptr;
    }
    template <class T>
    bool HasBinding() const {
        return Find(typeid(T)) != nullptr;
    }
    // Whether T's instance has been made already.
    template <class T>
    bool IsCreated() const {
        Binding* b = Find(typeid(T));
        return b && b->instance;
    }

    // Calls obj.Construct(...) with its resolved parameters; does nothing for
    // a type without Construct.
    template <class T>
    void Inject(T& obj) {
        if constexpr (detail::HasConstruct<T>) {
            ChainEntry entry(*this, &obj, NameOf<T>());
            auto args = ResolveArgs(&T::Construct);
            CallConstruct(obj, &T::Construct, args);
        }
    }

    // The name errors use for T.
    template <class T>
    std::string NameOf() const {
        auto it = _names.find(typeid(T));
        return it != _names.end() ? it->second : detail::DemangledTypeName(typeid(T));
    }

private:
    struct Binding {
        std::string name;
        std::function<std::shared_ptr<void>(Container&)> provide;  // returns a T* as void
        std::shared_ptr<void> instance;
        bool nonLazy = false;
    };

    // One step of the chain of requests; leaving it (also by exception) pops it.
    class ChainEntry {
    public:
        // A continuation (making the type a binding just asked for) is not
        // repeated in messages.
        ChainEntry(Container& c, const void* key, const std::string& name, bool continuation = false);
        ~ChainEntry();
        ChainEntry(const ChainEntry&) = delete;
        ChainEntry& operator=(const ChainEntry&) = delete;

    private:
        Container& _c;
    };

    Binding& AddBinding(std::type_index type, std::string name);
    Binding* Find(std::type_index type) const;
    std::shared_ptr<void> ResolveBinding(Binding& b);
    [[noreturn]] void ThrowMissing(const std::string& name) const;
    void Keep(std::shared_ptr<void> instance) { _owned.push_back(std::move(instance)); }

    // The one instance of Impl made with new (shared by every binding that
    // makes Impl that way).
    template <class Impl>
    std::shared_ptr<Impl> Single() {
        auto it = _singles.find(typeid(Impl));
        if (it != _singles.end()) return std::static_pointer_cast<Impl>(it->second);
        ChainEntry entry(*this, &typeid(Impl), NameOf<Impl>(), true);
        std::shared_ptr<Impl> made;
        if constexpr (detail::HasConstruct<Impl>) {
            auto args = ResolveArgs(&Impl::Construct);
            made = std::make_shared<Impl>();
            CallConstruct(*made, &Impl::Construct, args);
        } else {
            made = std::make_shared<Impl>();
        }
        _singles[typeid(Impl)] = made;
        Keep(made);
        return made;
    }

    template <class P>
    typename detail::InjectParam<P>::Stored Arg() {
        using Service = typename detail::ServiceOf<typename detail::InjectParam<P>::Decayed>::type;
        constexpr auto kind = detail::InjectParam<P>::kind;
        if constexpr (kind == detail::ParamKind::Shared) return ResolveShared<Service>();
        else if constexpr (kind == detail::ParamKind::Pointer) return &Resolve<Service>();
        else return Resolve<Service>();
    }
    // Braced initialisation resolves the parameters left to right.
    template <class C, class R, class... P>
    std::tuple<typename detail::InjectParam<P>::Stored...> ResolveArgs(R (C::*)(P...)) {
        return std::tuple<typename detail::InjectParam<P>::Stored...>{Arg<P>()...};
    }
    template <class C, class R, class... P>
    std::tuple<typename detail::InjectParam<P>::Stored...> ResolveArgs(R (C::*)(P...) noexcept) {
        return std::tuple<typename detail::InjectParam<P>::Stored...>{Arg<P>()...};
    }
    template <class Obj, class M, class Tuple>
    static void CallConstruct(Obj& obj, M method, Tuple& args) {
        std::apply([&](auto&... a) { (obj.*method)(a...); }, args);
    }

    std::vector<std::unique_ptr<Binding>> _bindings;  // in binding order
    std::unordered_map<std::type_index, Binding*> _byType;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _singles;  // by implementation type
    std::unordered_map<std::type_index, std::string> _names;
    std::vector<std::shared_ptr<void>> _owned;  // in creation order
    struct Request {
        const void* key;
        std::string name;
        bool silent = false;
    };
    std::vector<Request> _chain;  // requests in progress, outermost first
    bool _started = false;
};

}  // namespace engine
