// The shared tuning of the monster effects: a bad value fails to load with
// the file and the field named; authored values change what a monster shows.
#include "game/combat/presentation/MonsterEffectsTuning.h"

#include <gtest/gtest.h>

#include <string>

#include "game/combat/ZanMonster.h"
#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "tests/game/combat/presentation/PresentationTestSupport.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestEngine.h"

using namespace presentation_test;
using combat_test::MakeTable;
using engine::Vec3;

namespace {

// Compares per axis within 0.001, because positions and scales reached by stepping frames carry
// small rounding errors.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class MonsterEffectsTuningTest : public zan::testing::EngineTest {};

TEST_F(MonsterEffectsTuningTest, BadValuesAreRefusedWithFileAndField) {
    // `member` is raw JSON, `field` the path the error must report, and `problem` a part of its
    // message.
    struct Case {
        const char* member;
        const char* field;
        const char* problem;
    };
    const Case cases[] = {
        {R"("PopInDuration": -1)", "/PopInDuration", "must be at least 0"},
        {R"("DesummonWait": "long")", "/DesummonWait", "expected a number"},
        {R"("DamageNumberSpread": [])", "/DamageNumberSpread", "needs at least one place"},
        {R"("StrikeOffset": [2, 1])", "/StrikeOffset", "[x, y, z]"},
        {R"("PopInSeconds": 1)", "/PopInSeconds", "unknown field"},
    };
    zan::testing::ScratchContent content;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // The member is spliced in after the type, so the first case writes {"type":
        // "MonsterEffectsTuning", "PopInDuration": -1}. The type has to be valid, or the load
        // would fail for another reason than the one under test.
        content.Write("tuning/T", std::string(R"({"type": "MonsterEffectsTuning", )") + c.member + "}");
        try {
            engine::Content::LoadAsset<MonsterEffectsTuning>("tuning/T");
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.File(), "tuning/T.json");
            EXPECT_EQ(e.JsonPath(), c.field);
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    // A monster naming a bad tuning file does not load either.
    content.Write("tuning/T", R"({"type": "MonsterEffectsTuning", "DefeatDuration": -2})");
    content.WriteComponent("ZanMonsterEffects", R"("_tuning": "tuning/T")");
    EXPECT_THROW(engine::Content::LoadTemplate("templates/T"), engine::ContentError);
}

TEST_F(MonsterEffectsTuningTest, AuthoredTimingsAndOffsetsChangeWhatTheMonsterShows) {
    // Has to come first: its constructor points content at the test data folder, from which the
    // next line loads.
    TestContent content;
    auto tuned = engine::Content::LoadAsset<MonsterEffectsTuning>("tuning/Tuned");
    PresentedMonster enemy = MakePresentedMonster("Grub", MakeTable({50}));
    enemy.effects->_tuning = tuned;
    enemy.monster->SetAsMonster(0);
    engine::Transform& t = enemy.monster->GetTransform();
    t.SetPosition({5, 0, 0});
    enemy.monster->Summon();
    Seconds(0.3);
    EXPECT_LT(t.LocalScale().x, 0.6f) << "a tenth into a 3 s pop-in (the 1 s default is at 0.9 here)";
    Seconds(2.9);
    // By now 0.3 + 2.9 = 3.2 s have passed, more than the 3 s pop-in, so the scale is full.
    ExpectNear(t.LocalScale(), Vec3::One());

    enemy.effects->OnStrike(10);
    ASSERT_NE(FindRoot("Strike"), nullptr);
    // The strike point lies 1 beside the monster at x 5, which gives x 6; the authored offset
    // lifts the effect by 4.
    ExpectNear(FindRoot("Strike")->GetTransform().Position(), {6, 4, 0});

    enemy.effects->OnHit(10);
    ExpectNear(FindRoot("DamageNumber")->GetTransform().Position(), {5, 6, 0});
    enemy.effects->OnHit(10);
    Frames(1);
    // Both numbers share one name and FindRoot returns the first match, so the second is looked up
    // by its place, 3 to the side of the first.
    int beside = 0;
    for (auto& root : engine::Engine::Current().Scenes().ActiveScene().Roots())
        if (!root->IsDestroyed() && root->Name() == "DamageNumber" &&
            engine::Distance(root->GetTransform().Position(), {8, 6, 0}) < 1e-3f)
            ++beside;
    EXPECT_EQ(beside, 1) << "the quick second number takes the second authored place";

    enemy.monster->Die();
    Seconds(1);
    EXPECT_TRUE(enemy.monster->Object().ActiveSelf()) << "a 2 s defeat is still shrinking";
    // 1 + 1.1 = 2.1 s, just past the 2 s defeat.
    Seconds(1.1);
    EXPECT_FALSE(enemy.monster->Object().ActiveSelf());

    PresentedMonster player = MakePresentedMonster("Ember", MakeTable({10}), MakeTable({100}));
    player.effects->_tuning = tuned;
    player.monster->SetAsPlayer();
    // The rest position is set before Summon, which starts the monster 4 below it.
    player.monster->GetTransform().SetLocalPosition({-5, 0, 0});
    player.monster->Summon();
    ExpectNear(player.monster->GetTransform().LocalPosition(), {-5, -4, 0});
    Seconds(0.4);
    EXPECT_FALSE(player.monster->Object().ActiveSelf());
    // At 0.4 s the monster was still inactive; at 1.05 s it has appeared and risen to its rest
    // height.
    Seconds(0.65);
    ExpectNear(player.monster->GetTransform().LocalPosition(), {-5, 0, 0});

    player.monster->Desummon();
    Seconds(1.1);
    EXPECT_FALSE(player.monster->Object().ActiveSelf()) << "gone after its 0.5 s wait and 0.5 s leave";
}

}  // namespace
