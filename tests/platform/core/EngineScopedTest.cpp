/*
 * Tests objects that exist once per engine: created on first use, shared while that engine lives
 * and destroyed with it. Destructors report to a shared list of events, which shows the order of
 * teardown and whether an engine was still current at that point.
 */
#include "platform/core/EngineScoped.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace engine;

namespace {

// Kept outside every engine, so destructors can still write to it during teardown. Tests that read
// it clear it first.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

struct Counter {
    int value = 0;
};

// Notes, when it dies, whether its engine was still the current one.
struct Witness {
    std::string name = "witness";
    ~Witness() { Events().push_back(name + (Engine::Exists() ? " died in its engine" : " died outside")); }
};
struct OtherWitness {
    ~OtherWitness() { Events().push_back("other"); }
};

struct Host : Component {
protected:
    void OnDestroy() override { Events().push_back("component destroyed"); }
};

TEST(EngineScopedTest, OneObjectPerEngineAndANewOneForTheNext) {
    auto run = std::make_unique<Engine>();
    EngineScoped<Counter>::Get().value = 5;
    EXPECT_EQ(&EngineScoped<Counter>::Get(), &EngineScoped<Counter>::Get());
    EXPECT_EQ(EngineScoped<Counter>::Get().value, 5);

    // Ends the old engine before the next is built; assigning directly would construct the new one
    // while the old still lived.
    run.reset();
    run = std::make_unique<Engine>();
    EXPECT_EQ(EngineScoped<Counter>::Get().value, 0) << "a new engine starts from a fresh object";
}

TEST(EngineScopedTest, ObjectsDieAfterTheScenesNewestFirstWhileTheEngineIsCurrent) {
    Events().clear();
    {
        Engine run;
        SceneObject::Create("host").AddComponent<Host>();
        EngineScoped<Witness>::Get();
        // Made after Witness and therefore destroyed before it; the scene's component goes before
        // both.
        EngineScoped<OtherWitness>::Get();
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{"component destroyed", "other", "witness died in its engine"}));
}

TEST(EngineScopedTest, WhatWasMadeBetweenEnginesIsNotCarriedIntoTheNext) {
    ASSERT_FALSE(Engine::Exists());
    EngineScoped<Counter>::Get().value = 7;
    EXPECT_EQ(EngineScoped<Counter>::Get().value, 7) << "between engines one detached object answers";

    Events().clear();
    EngineScoped<Witness>::Get().name = "detached";
    Engine run;
    // Constructing the engine destroys the detached objects, and does so before it counts as
    // current, hence "outside".
    EXPECT_EQ(Events(), std::vector<std::string>{"detached died outside"});
    EXPECT_EQ(EngineScoped<Counter>::Get().value, 0);
}

}  // namespace
