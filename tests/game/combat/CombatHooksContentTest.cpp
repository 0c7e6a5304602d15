// The fight's authored hooks as content binds them: a monster's events
// (with its role as a condition), an arena's fight entered and exited, and
// an attack record's OnPerformed in a level table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/FightScene.h"
#include "game/combat/ZanMonster.h"
#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "tests/game/combat/CombatTestSupport.h"
#include "tests/game/flow/PlayerProgressConnection.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestEngine.h"

namespace {

// Counts by exact name among the scene's roots only, so an object that hangs under a parent is not
// seen. Roots already marked destroyed are skipped.
int CountRoots(const std::string& name) {
    int n = 0;
    for (auto& root : engine::Engine::Current().Scenes().ActiveScene().Roots())
        if (!root->IsDestroyed() && root->Name() == name) ++n;
    return n;
}

// One level row: 100 health, a 10-damage normal attack (cool-down 1 s) and
// a special; `attackHooks` go into the normal attack record.
std::string Table(const std::string& attackHooks = "") {
    // The normal attack's braces stay open across the first piece, so that the hooks can go in as
    // further fields. The joining comma is added only along with them, because without hooks it
    // would be left trailing and break the JSON.
    return R"({"_levelDetails": [{"MaxHP": 100, "NormalAttack": {"Damage": 10, "Cooldown": 1)" +
           (attackHooks.empty() ? "" : ", " + attackHooks) +
           R"(}, "SpecialAttack": {"Damage": 5, "Cooldown": 1}}]})";
}

// The markers turn hook calls into state a test can read later: a hook that ran has switched a
// child on or off, and an effect has left a root named Puff for CountRoots to find.
class CombatHooksContentTest : public zan::testing::EngineTest {
protected:
    CombatHooksContentTest() {
        content.Write("templates/Puff", R"({"name": "Puff"})");
        // Each hook shows what it was given on a marker child: "<hook>" is
        // switched with the hook's bool, or on; "Player" only for the player.
        content.Write("templates/Beast", R"({"name": "Beast", "components": [{"type": "ZanMonster",
            "_npcLevels": )" + Table(R"("OnPerformed": [{"action": "effect", "template": "templates/Puff"}])") + R"(,
            "_playerLevels": )" + Table() + R"(,
            "_events": {
              "OnSummoned": [{"action": "setActive", "object": "Summoned", "active": true},
                             {"action": "setActive", "object": "Player", "active": true, "role": "player"}],
              "OnDesummoned": [{"action": "setActive", "object": "Summoned", "active": false}],
              "OnHit": [{"action": "setActive", "object": "Hit", "active": "passed"},
                        {"action": "effect", "template": "templates/Puff", "at": "Hit", "when": false}],
              "OnDefence": [{"action": "setActive", "object": "Defence", "active": "passed"}],
              "OnSpecialAttackCharging": [{"action": "setActive", "object": "Charging", "active": "passed"}],
              "OnDefeated": [{"action": "setActive", "object": "Defeated", "active": true}]}}],
          "children": [{"name": "Summoned", "active": false}, {"name": "Player", "active": false},
                       {"name": "Hit", "active": false}, {"name": "Defence", "active": false},
                       {"name": "Charging", "active": false}, {"name": "Defeated", "active": false}]})");
    }
    // Each call instantiates another, independent monster. It has no role yet: the caller picks
    // SetAsMonster or SetAsPlayer, and with it which of the two level tables applies.
    ZanMonster& Beast() {
        return *engine::Content::LoadTemplate("templates/Beast")->Instantiate().GetComponent<ZanMonster>();
    }
    // Reads the marker's own switch. The name must be one of the template's children, as the
    // result of Find is used unchecked.
    static bool On(ZanMonster& m, const char* marker) { return m.Object().Find(marker)->ActiveSelf(); }

    zan::testing::PlayerProgressConnection progress;
    zan::testing::ScratchContent content;
};

// Plays one fight from summoning to defeat, so the steps depend on their order: cool-downs, guard
// and puffs carry over from one to the next.
TEST_F(CombatHooksContentTest, AMonstersTemplateBindsEachOfItsHooks) {
    ZanMonster& enemy = Beast();
    ZanMonster& player = Beast();
    // The roles choose the tables. The enemy's normal attack would leave a puff of its own and the
    // player's leaves none, so the puff counted below can only come from OnHit.
    enemy.SetAsMonster(0);
    player.SetAsPlayer();
    enemy.Summon();
    player.Summon();
    EXPECT_TRUE(On(enemy, "Summoned"));
    EXPECT_FALSE(On(enemy, "Player")) << "the role condition: only the player's";
    EXPECT_TRUE(On(player, "Player"));
    player.Target(&enemy);
    enemy.Target(&player);
    player.Activate();
    enemy.Activate();
    // Cool-downs run from the activation. Both attacks take 1 s, so after 1.1 s they are ready.
    Seconds(1.1);

    enemy.Defend(true);
    EXPECT_TRUE(On(enemy, "Defence"));
    player.AttackCurrentTarget();  // no animator: lands at once, blocked
    // A blocked hit passes false: the marker is set to that value, and the action with "when":
    // false runs and makes the puff.
    EXPECT_FALSE(On(enemy, "Hit"));
    EXPECT_EQ(CountRoots("Puff"), 1) << "the blocked hit's puff (the player's table binds nothing to its attack)";
    enemy.Defend(false);
    EXPECT_FALSE(On(enemy, "Defence"));
    // Lets the player's 1 s cool-down run out before the second attack, which would otherwise not
    // start.
    Seconds(1.1);
    player.AttackCurrentTarget();
    EXPECT_TRUE(On(enemy, "Hit")) << "an unblocked hit passes true";

    // A special: charging from its start until its hit is performed.
    bool chargingWhenHit = false;
    // Without an animator the hit lands inside the attack call, and the marker is off again by the
    // time that call returns. Only a listener on the hit itself can catch it while it is still on.
    engine::ScopedConnection c = player.HitTaken().Add([&](ZanMonster&, ZanMonsterAttack&) {
        chargingWhenHit = On(enemy, "Charging");
    });
    enemy.AttackSpecialCurrentTarget();
    EXPECT_TRUE(chargingWhenHit);
    EXPECT_FALSE(On(enemy, "Charging"));

    // More than the 100 health of the row, so one call defeats the monster.
    enemy.TakeDamage(1000);
    EXPECT_TRUE(On(enemy, "Defeated"));
    // Deactivating a living monster desummons it, and OnDesummoned switches the marker off again.
    player.Deactivate();
    EXPECT_FALSE(On(player, "Summoned")) << "the survivor leaves";
}

TEST_F(CombatHooksContentTest, AnAttackRecordsActionsRunWhenItLandsAtThePerformer) {
    ZanMonster& beast = Beast();
    // Built in code and without authored hooks, so it adds no puffs. Its 1000 health outlasts the
    // single hit of 10.
    ZanMonster& dummy = combat_test::MakeMonster("Dummy", combat_test::MakeTable({1000}));
    beast.SetAsMonster(0);
    dummy.SetAsMonster(0);
    // Only the performer is moved, so a puff at x = 4 shows that the performer's place was used
    // and not the target's.
    beast.GetTransform().SetPosition({4, 0, 0});
    beast.Target(&dummy);
    beast.Activate();
    Seconds(1.1);
    beast.AttackCurrentTarget();
    ASSERT_EQ(CountRoots("Puff"), 1);
    for (auto& root : engine::Engine::Current().Scenes().ActiveScene().Roots())
        if (root->Name() == "Puff") {
            EXPECT_NEAR(root->GetTransform().Position().x, 4, 1e-5) << "at the performer";
        }
    // AttackTarget below still gets the dummy as its argument. What counts when the attack lands
    // is the current target, and this clears it.
    beast.ReleaseTarget();
    Seconds(1.1);
    beast.AttackTarget(&dummy);  // lands on nobody: the monster has no current target
    EXPECT_EQ(CountRoots("Puff"), 1) << "an attack that is not performed runs nothing";
    beast.NormalAttack().Perform();
    EXPECT_EQ(CountRoots("Puff"), 1) << "performed with no monster: no place to show it";
}

TEST_F(CombatHooksContentTest, AnAttackRecordNamesNoObjectsAndMonsterHooksCheckTheirArguments) {
    // The table is loaded on its own, without a monster around it, so the refusal comes from the
    // record's hook as the asset is read.
    content.Write("tuning/Shared", R"({"type": "ZanMonsterLevel", "_levelDetails": [{"MaxHP": 1,
        "NormalAttack": {"OnPerformed": [{"action": "setActive", "object": "Shield", "active": true}]}}]})");
    // Both the path and the text of the error are checked, so the exception is caught here instead
    // of by EXPECT_THROW. Getting past the load is itself the failure.
    try {
        engine::Content::LoadAsset<ZanMonsterLevel>("tuning/Shared");
        ADD_FAILURE() << "loaded";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.JsonPath(), "/_levelDetails/0/NormalAttack/OnPerformed/0/object");
        EXPECT_NE(std::string(e.what()).find("this hook cannot name objects"), std::string::npos) << e.what();
    }
    // Three ways to be refused: a role outside the known two, "passed" in a hook that carries no
    // value, and an unknown hook name, which fails even with an empty list.
    content.ExpectRefused("ZanMonster", R"("_events": {"OnSummoned": [{"action": "setActive", "object": ".", "active": true, "role": "boss"}]})",
                          "_events/OnSummoned/0/role", "expected one of: player, enemy");
    content.ExpectRefused("ZanMonster", R"("_events": {"OnDefeated": [{"action": "setActive", "object": ".", "active": "passed"}]})",
                          "_events/OnDefeated/0/active", "this hook passes no value");
    content.ExpectRefused("ZanMonster", R"("_events": {"OnDazed": []})", "_events/OnDazed", "unknown field of MonsterEvents");
}

TEST_F(CombatHooksContentTest, AnArenasTemplateBindsTheFightsEntryAndExit) {
    content.Write("templates/Ring", R"({"name": "Ring", "components": [{"type": "FightScene",
        "OnFightEntered": [{"action": "setActive", "object": "Banner", "active": true},
                           {"action": "effect", "template": "templates/Puff", "at": "Banner"}],
        "OnFightExited": [{"action": "setActive", "object": "Banner", "active": false}]}],
      "children": [{"name": "Banner", "active": false}]})");
    engine::SceneObject& ring = engine::Content::LoadTemplate("templates/Ring")->Instantiate();
    FightScene* arena = ring.GetComponent<FightScene>();
    int entered = 0;
    // The counter also proves that the check inside was reached, since a listener that is never
    // called would fail nothing.
    engine::ScopedConnection c = arena->OnFightEntered().Add([&] {
        ++entered;
        EXPECT_FALSE(ring.Find("Banner")->ActiveSelf()) << "listeners in code come first";
    });
    arena->EnterFight();
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(ring.Find("Banner")->ActiveSelf());
    EXPECT_EQ(CountRoots("Puff"), 1);
    arena->ExitFight();
    EXPECT_FALSE(ring.Find("Banner")->ActiveSelf());
}

}  // namespace
