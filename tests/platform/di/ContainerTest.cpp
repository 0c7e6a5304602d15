/*
 * Exercises the dependency container: bindings are recorded first, then Start or Resolve builds
 * instances and hands their dependencies to Construct. Small services write to a shared log
 * through Note, so tests can compare the exact order of creation, injection and release. Later
 * tests cover interfaces, factories, objects made elsewhere, scene components, and the exact text
 * of the errors for missing, cyclic and bad bindings.
 */
#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Null unless a ContainerTest fixture is alive, so Note drops messages from services built in the
// scene tests.
std::vector<std::string>* gLog = nullptr;
void Note(const std::string& s) {
    if (gLog) gLog->push_back(s);
}

// A small composition shaped like the game's start-up: an eager service whose
// dependencies have dependencies of their own.
struct DebugService {
    DebugService() { Note("new Debug"); }
    ~DebugService() { Note("delete Debug"); }
};
struct GameConfig {
    int frameRate = 60;
};
struct GameStateService {
    // Stays null until Construct runs; creation and injection are separate steps and leave
    // separate log entries.
    DebugService* debug = nullptr;
    GameStateService() { Note("new GameState"); }
    ~GameStateService() { Note("delete GameState"); }
    void Construct(DebugService& d) {
        debug = &d;
        Note("Construct GameState");
    }
};
struct MetaService {
    MetaService() { Note("new Meta"); }
    ~MetaService() { Note("delete Meta"); }
};
struct IAnalytics {
    virtual ~IAnalytics() = default;
    virtual std::string Id() const = 0;
};
struct AnalyticsManager : IAnalytics {
    std::string id;
    explicit AnalyticsManager(std::string i) : id(std::move(i)) {}
    std::string Id() const override { return id; }
};
struct GameplayService {
    GameStateService* state = nullptr;
    const GameConfig* config = nullptr;
    MetaService* meta = nullptr;
    std::shared_ptr<IAnalytics> analytics;
    GameplayService() { Note("new Gameplay"); }
    ~GameplayService() { Note("delete Gameplay"); }
    // Asks for its dependencies as a reference, a const reference, a raw pointer and a shared_ptr,
    // so one injection covers all four forms.
    void Construct(GameStateService& s, const GameConfig& c, MetaService* m, std::shared_ptr<IAnalytics> a) {
        state = &s;
        config = &c;
        meta = m;
        analytics = std::move(a);
        Note("Construct Gameplay");
    }
};
// Has no logging destructor, so its release leaves no entry even though the first test creates it.
struct HapticService {
    HapticService() { Note("new Haptic"); }
};

class ContainerTest : public ::testing::Test {
protected:
    // Containers are locals of the test body and die before the fixture, so their release messages
    // still reach a live log.
    ContainerTest() { gLog = &log; }
    ~ContainerTest() override { gLog = nullptr; }
    std::vector<std::string> log;
    GameConfig config;  // an authored object, owned elsewhere
};

// GameplayService is the only eager binding. It comes before IAnalytics, which it needs; that
// works because dependencies are looked up at Start, not while binding. The config is bound by
// address, so it must outlive the container's use of it.
void BindCore(Container& c, GameConfig& config) {
    c.Bind<DebugService>().AsSingle();
    c.Bind<GameStateService>().AsSingle();
    c.Bind<HapticService>().AsSingle();
    c.Bind<MetaService>().AsSingle();
    c.Bind<GameConfig>().FromInstance(&config);
    c.Bind<GameplayService>().AsSingle().NonLazy();
    c.Bind<IAnalytics>().FromInstance(std::make_shared<AnalyticsManager>("user-1"));
}

TEST_F(ContainerTest, StartMakesEagerInstancesInDependencyOrderAndInjectsThem) {
    {
        // The inner scope destroys the container early, so the release order can be checked after
        // it.
        Container c;
        BindCore(c, config);
        EXPECT_TRUE(log.empty()) << "nothing is made while binding";
        c.Start();
        // Gameplay's dependencies are finished before Gameplay itself is made, in parameter order:
        // GameState first, which pulls in Debug, then Meta. The config and analytics objects
        // already exist and log nothing.
        EXPECT_EQ(log, (std::vector<std::string>{"new Debug", "new GameState", "Construct GameState", "new Meta",
                                                 "new Gameplay", "Construct Gameplay"}));
        auto& gameplay = c.Resolve<GameplayService>();
        EXPECT_EQ(gameplay.state, &c.Resolve<GameStateService>());
        EXPECT_EQ(gameplay.state->debug, &c.Resolve<DebugService>());
        EXPECT_EQ(gameplay.config, &config);
        EXPECT_EQ(gameplay.meta, &c.Resolve<MetaService>());
        EXPECT_EQ(gameplay.analytics->Id(), "user-1");
        EXPECT_FALSE(c.IsCreated<HapticService>()) << "lazy: made on first request only";
        c.Resolve<HapticService>();
        EXPECT_EQ(log.back(), "new Haptic");
        // Emptied so that the log then holds only what the second Start and the release add.
        log.clear();
        c.Start();  // again: nothing new to make
        EXPECT_TRUE(log.empty());
    }
    // Released in reverse order of creation: a service before what it uses.
    EXPECT_EQ(log, (std::vector<std::string>{"delete Gameplay", "delete Meta", "delete GameState", "delete Debug"}));
}

TEST_F(ContainerTest, EagerInstancesFollowBindingOrder) {
    Container c;
    c.Bind<MetaService>().NonLazy();
    c.Bind<DebugService>().NonLazy();
    // Neither eager nor needed by another service, so Start must leave it unmade.
    c.Bind<HapticService>();
    c.Start();
    EXPECT_EQ(log, (std::vector<std::string>{"new Meta", "new Debug"}));
}

TEST_F(ContainerTest, OneInstancePerImplementationAcrossInterfaces) {
    struct IA {
        virtual ~IA() = default;
    };
    struct IB {
        virtual ~IB() = default;
        int b = 0;
    };
    struct Both : IA, IB {};
    Container c;
    c.Bind<IA>().To<Both>();
    c.Bind<IB>().To<Both>();
    // The two interface references point at different parts of the object, so both are cast back
    // to Both before their addresses are compared.
    EXPECT_EQ(dynamic_cast<Both*>(&c.Resolve<IA>()), dynamic_cast<Both*>(&c.Resolve<IB>()));
    // IA and IB are separate bases with their own virtual tables, so the IB part does not start
    // where the IA part does. Handing out the same raw address for both interfaces would fail
    // here.
    EXPECT_EQ(static_cast<IB*>(dynamic_cast<Both*>(&c.Resolve<IA>())), &c.Resolve<IB>())
        << "the pointer is adjusted to the interface";

    Container d;
    auto manager = std::make_shared<AnalyticsManager>("m");
    // One FromInstance call must serve the class and its interface alike.
    d.BindInterfacesAndSelfTo<AnalyticsManager, IAnalytics>().FromInstance(manager);
    EXPECT_EQ(&d.Resolve<AnalyticsManager>(), manager.get());
    EXPECT_EQ(&d.Resolve<IAnalytics>(), manager.get());
    EXPECT_EQ(d.ResolveShared<IAnalytics>(), manager);
}

TEST_F(ContainerTest, FactoriesRunOnceAndMayResolve) {
    Container c;
    int calls = 0;
    c.Bind<DebugService>();
    c.Bind<GameStateService>().FromFactory([&](Container& k) {
        ++calls;
        auto s = std::make_unique<GameStateService>();
        // Runs Construct on the new object, which resolves DebugService while GameStateService is
        // still being made. Such nested requests must not be taken for a cycle.
        k.Inject(*s);
        return s;
    });
    c.Bind<IAnalytics>().FromFactory([] { return std::make_shared<AnalyticsManager>("made"); });
    EXPECT_EQ(c.Resolve<IAnalytics>().Id(), "made");
    auto& s = c.Resolve<GameStateService>();
    EXPECT_EQ(&c.Resolve<GameStateService>(), &s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.debug, &c.Resolve<DebugService>());
}

TEST_F(ContainerTest, InjectCallsConstructOnAnObjectMadeElsewhere) {
    Container c;
    BindCore(c, config);
    // Declared after the container, so it is destroyed first and its pointers into the container's
    // services do not outlive them.
    GameplayService outside;
    c.Inject(outside);
    EXPECT_EQ(outside.state, &c.Resolve<GameStateService>());
    EXPECT_NE(&outside, &c.Resolve<GameplayService>()) << "Inject does not register the object";
    HapticService plain;
    c.Inject(plain);  // no Construct: nothing to do
}

class ContainerSceneTest : public zan::testing::EngineTest {};

// A scene component receiving its services, and an installer that is a
// component of the scene.
struct IntroView : Component {
    GameStateService* state = nullptr;
    void Construct(GameStateService& s) { state = &s; }
};
// Holds the config that it binds by address, so the component must stay alive while the
// container's services use it.
struct CoreInstaller : Component, Installer {
    GameConfig config;
    void InstallBindings(Container& c) override { BindCore(c, config); }
};

TEST_F(ContainerSceneTest, InstallerComponentAndInjectedComponent) {
    auto& root = SceneObject::Create("Context");
    auto& installer = root.AddComponent<CoreInstaller>();
    auto& view = SceneObject::Create("Intro").AddComponent<IntroView>();
    Container c;
    // Must come before Start and Inject, which need the bindings it adds.
    c.Install(installer);
    c.Start();
    c.Inject(view);
    EXPECT_EQ(view.state, &c.Resolve<GameStateService>());
    // The same address shows that the authored config is shared, not copied.
    EXPECT_EQ(&c.Resolve<GameConfig>(), &installer.config);
}

// ------------------------------------------------------------------ errors

struct NeedsMissing {
    // MetaService is bound in the test below and HapticService is not, so the failure comes from
    // the second parameter.
    void Construct(MetaService&, HapticService&) {}
};
struct Outer {
    void Construct(NeedsMissing&) {}
};
// Declared ahead because the three types form a ring: A needs B, B needs C and C needs A.
struct CycleB;
struct CycleA {
    void Construct(CycleB&) {}
};
struct CycleC;
struct CycleB {
    void Construct(CycleC&) {}
};
struct CycleC {
    void Construct(CycleA&) {}
};

// Returns the message of a ContainerError, or a fixed text when nothing was thrown, so a missing
// error shows up as a plain string mismatch. Other exception types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const ContainerError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST_F(ContainerTest, MissingBindingNamesTheTypeAndWhoNeededIt) {
    Container c;
    c.Bind<Outer>();
    c.Bind<NeedsMissing>("NeedsMissing");
    c.Bind<MetaService>("MetaService");
    // The chain starts at the requested type and ends at the one that has no binding.
    EXPECT_EQ(ErrorOf([&] { c.Resolve<Outer>(); }),
              "Container: nothing is bound to HapticService (needed by: Outer -> NeedsMissing -> HapticService)");
    // Requested directly, so the message has no chain.
    EXPECT_EQ(ErrorOf([&] { c.Resolve<GameConfig>(); }), "Container: nothing is bound to GameConfig");
    EXPECT_FALSE(c.IsCreated<Outer>());
    // TryResolve answers null for an unbound type where Resolve throws.
    EXPECT_EQ(c.TryResolve<GameConfig>(), nullptr);
    // A failed creation leaves nothing behind: binding the missing piece fixes it.
    c.Bind<HapticService>("HapticService");
    EXPECT_NO_THROW(c.Resolve<Outer>());
}

TEST_F(ContainerTest, CycleIsReportedWithTheChain) {
    Container c;
    c.Bind<CycleA>("A");
    c.Bind<CycleB>("B");
    c.Bind<CycleC>("C");
    // The chain starts at whichever type was requested and ends when that type comes up again.
    EXPECT_EQ(ErrorOf([&] { c.Resolve<CycleB>(); }), "Container: dependency cycle: B -> C -> A -> B");
    // Start has no eager binding to make, so it must not throw; the error comes from resolving A.
    // That the chain begins with A also shows that the earlier failure left no entries behind.
    EXPECT_EQ(ErrorOf([&] { c.Start(); c.Resolve<CycleA>(); }), "Container: dependency cycle: A -> B -> C -> A");
    Container d;
    d.Bind<IAnalytics>("Analytics").FromFactory([](Container& k) {
        // Asks for the very type being made. This throws, so the return below is not reached.
        k.Resolve<IAnalytics>();
        return std::make_shared<AnalyticsManager>("never");
    });
    EXPECT_EQ(ErrorOf([&] { d.Resolve<IAnalytics>(); }), "Container: dependency cycle: Analytics -> Analytics");
}

TEST_F(ContainerTest, BadBindingsAreClearErrors) {
    Container c;
    c.Bind<MetaService>("MetaService");
    // A duplicate is refused by Bind itself, without waiting for Resolve.
    EXPECT_EQ(ErrorOf([&] { c.Bind<MetaService>(); }), "Container: MetaService is bound twice");
    // An interface cannot be created directly. The error comes at Resolve, because a source could
    // still be chained onto the binding until then.
    c.Bind<IAnalytics>("IAnalytics");
    EXPECT_EQ(ErrorOf([&] { c.Resolve<IAnalytics>(); }),
              "Container: IAnalytics has no source (bind it To<Impl>(), FromInstance or FromFactory)");
    // A factory's null result can only be noticed once it runs, on Resolve, while the null
    // instance below is rejected as it is bound.
    c.Bind<GameConfig>("GameConfig").FromFactory([] { return std::shared_ptr<GameConfig>(); });
    EXPECT_EQ(ErrorOf([&] { c.Resolve<GameConfig>(); }), "Container: the factory for GameConfig returned null");
    EXPECT_EQ(ErrorOf([&] { c.Bind<DebugService>("DebugService").FromInstance(static_cast<DebugService*>(nullptr)); }),
              "Container: FromInstance(null) for DebugService");
}

}  // namespace
