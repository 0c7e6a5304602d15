// The authored monsters and their effects, loaded from the game's content
// folder: every template builds, shows its upgrade parts from level index 1,
// lands its attacks at the hit event of its animation, and cleans up its
// effects; the catalog and the level tables keep the rules of summoning and
// progression.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/combat/ZanMonster.h"
#include "game/combat/presentation/SpecialAttackCamera.h"
#include "game/combat/presentation/ZanImpulseManager.h"
#include "game/combat/presentation/ZanMonsterAnimator.h"
#include "game/combat/presentation/ZanMonsterEffects.h"
#include "game/flow/MonsterCatalog.h"
#include "platform/anim/Animator.h"
#include "platform/cameras/CameraDirector.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/graphics/Camera.h"
#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleEmitter.h"
#include "tests/game/combat/CombatTestSupport.h"
#include "tests/game/combat/presentation/PresentationTestSupport.h"
#include "tests/support/TestEngine.h"

namespace fs = std::filesystem;
using presentation_test::CountRoots;

namespace {

const std::string kContent = ZAN_SOURCE_DIR "/content";

// Lists the .json files directly in a content folder as LoadTemplate takes them: relative to the
// content root and without extension, so templates/effects/X.json becomes templates/effects/X.
// Directory order is unspecified, so the paths are sorted to keep runs repeatable. A missing
// folder throws.
std::vector<std::string> DocumentsIn(const std::string& folder) {
    std::vector<std::string> paths;
    for (auto& e : fs::directory_iterator(kContent + "/" + folder))
        if (e.path().extension() == ".json") paths.push_back(folder + "/" + e.path().stem().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

class MonsterTemplatesTest : public zan::testing::EngineTest {
protected:
    MonsterTemplatesTest() {
        engine::Content::SetRoot(kContent);
        // Templates cached under another root must not answer for paths looked up in this one.
        engine::Content::ClearCache();
    }
    ~MonsterTemplatesTest() override {
        engine::Content::SetRoot("");
        engine::Content::ClearCache();
    }

    // Waits up to `seconds` for the target's health to drop; the time it took.
    double UntilHit(ZanMonster& target, double seconds) {
        const float before = target.CurrentHP();
        double waited = 0;
        // The loop stops at any change, but only a drop counts as a hit. Healing or running out of
        // time gives -1, which fails the callers' check for more than 0. A hit counts at least one
        // frame of 1/60 s; damage done before the call is already in the starting value and goes
        // unseen.
        while (target.CurrentHP() == before && waited < seconds) {
            Frames(1);
            waited += 1.0 / 60;
        }
        return target.CurrentHP() < before ? waited : -1;
    }
};

TEST_F(MonsterTemplatesTest, EveryMonsterBuildsShowsItsUpgradesAndLandsItsAttacksAtTheHitEvent) {
    const std::vector<std::string> monsters = DocumentsIn("templates/monsters");
    // An empty folder would let the loop below pass without checking anything.
    ASSERT_GE(monsters.size(), 10u);
    // The shakes the monsters' hooks ask for.
    auto& cam = engine::SceneObject::Create("Main Camera");
    cam.AddComponent<engine::Camera>();
    auto& director = cam.AddComponent<engine::CameraDirector>();
    director.SetUseGameTime(true);
    engine::Content::LoadTemplate("templates/presentation/FightPresentation")->Instantiate();
    std::set<std::string> names;
    for (const std::string& path : monsters) {
        SCOPED_TRACE(path);
        // One capture per monster, so the log checks at the end of the pass blame the right
        // template.
        engine::LogCapture log;
        engine::SceneObject& object = engine::Content::LoadTemplate(path)->Instantiate();
        auto* monster = object.GetComponent<ZanMonster>();
        ASSERT_NE(monster, nullptr);
        EXPECT_TRUE(names.insert(monster->Name()).second) << "kinds have their own names";
        auto* animator = dynamic_cast<ZanMonsterAnimator*>(monster->Animator());
        ASSERT_NE(animator, nullptr) << "a ZanMonsterAnimator below the monster";
        ASSERT_NE(animator->GetAnimator(), nullptr);
        ASSERT_NE(animator->GetAnimator()->Controller(), nullptr);
        ASSERT_NE(dynamic_cast<ZanMonsterEffects*>(monster->Effects()), nullptr);
        // A monster without a table counts as 0 rows and fails here instead of being dereferenced.
        ASSERT_GE(monster->NpcLevels() ? monster->NpcLevels()->RowCount() : 0u, 12u) << "NPC table rows";

        ASSERT_FALSE(monster->UpgradeModels().empty());
        // Level index 0 must hide the parts and 1 must show them; the return to 0 makes the fight
        // below run at the first level.
        monster->SetAsMonster(0);
        for (auto& part : monster->UpgradeModels()) {
            ASSERT_TRUE(part) << "upgrade part resolves";
            EXPECT_FALSE(part->ActiveSelf()) << part->Name() << " hidden at level index 0";
        }
        monster->SetAsMonster(1);
        for (auto& part : monster->UpgradeModels()) EXPECT_TRUE(part->ActiveSelf()) << part->Name() << " shown from 1";
        monster->SetAsMonster(0);

        // A plain target, so only this monster's presentation is under test.
        ZanMonster& target = combat_test::MakeMonster("Dummy", combat_test::MakeTable({100000}));
        target.SetAsMonster(0);
        monster->Target(&target);
        monster->Summon();
        monster->Activate();
        // Waits out the special attack's cooldown with 0.1 s to spare, so it is ready when asked
        // for below.
        Seconds(monster->SpecialAttack().Cooldown + 0.1);

        monster->AttackCurrentTarget();
        ASSERT_TRUE(monster->Attacking());
        EXPECT_FLOAT_EQ(target.CurrentHP(), 100000) << "the normal attack waits for its hit event";
        EXPECT_GT(UntilHit(target, 2), 0) << "the normal attack lands";
        EXPECT_FALSE(monster->AttackingAny());
        EXPECT_FLOAT_EQ(target.CurrentHP(), 100000 - monster->NormalAttack().Damage);

        const float afterNormal = target.CurrentHP();
        engine::SceneObject* charge = object.Find("Model/Body/SpecialCharge");
        ASSERT_NE(charge, nullptr);
        EXPECT_FALSE(charge->ActiveSelf());
        Seconds(1);  // earlier shakes are over
        monster->AttackSpecialCurrentTarget();
        ASSERT_TRUE(monster->AttackingSpecial());
        EXPECT_TRUE(charge->ActiveSelf()) << "the charge shows while the special charges";
        EXPECT_EQ(director.RunningImpulses(), 1u) << "the special's shake";
        EXPECT_GT(UntilHit(target, 3), 0) << "the special attack lands";
        EXPECT_FLOAT_EQ(target.CurrentHP(), afterNormal - monster->SpecialAttack().Damage);
        EXPECT_FALSE(charge->ActiveSelf()) << "and goes when its hit is performed";
        Seconds(1.5);
        EXPECT_EQ(animator->GetAnimator()->CurrentStateName(), "Idle") << "back at rest after the special";

        engine::SceneObject* shield = object.Find("Model/Shield");
        ASSERT_NE(shield, nullptr);
        monster->Defend(true);
        EXPECT_TRUE(shield->ActiveSelf()) << "the shield shows while blocking";
        // A defend state is optional for a monster; the shield is required of each.
        if (animator->HasDefend()) {
            Frames(2);
            EXPECT_EQ(animator->GetAnimator()->CurrentStateName(), "Defend");
        }
        // Hits on it shake the camera: blocked, then clean.
        Seconds(1);
        target.Target(monster);
        target.NormalAttack().MakeAvailable();
        Frames(1);
        target.AttackCurrentTarget();
        // No frame runs between the attack and this count, so the dummy's hit must start the shake
        // within the call itself. A shake still running from before would make it 2, hence the
        // second of waiting above.
        EXPECT_EQ(director.RunningImpulses(), 1u) << "a blocked hit's shake";
        monster->Defend(false);
        EXPECT_FALSE(shield->ActiveSelf());
        // Long enough for the blocked hit's shake to end and for the dummy's attack to be ready
        // again, since MakeAvailable is not called this time.
        Seconds(1.1);
        target.AttackCurrentTarget();
        EXPECT_EQ(director.RunningImpulses(), 1u) << "a clean hit's shake";
        target.ReleaseTarget();
        monster->TakeDamage(1);  // a hit that leaves it alive: sparks, a number, the flinch
        Frames(2);
        EXPECT_EQ(animator->GetAnimator()->CurrentStateName(), "Hit");
        // At least one, since the dummy's earlier hits may have left some behind.
        EXPECT_GE(CountRoots("HitSparks"), 1);
        EXPECT_GE(CountRoots("DamageNumber"), 1);

        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Texts(engine::LogLevel::Warning).front();
        EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
        // monster and target must not be used after these two calls. The wait that follows clears
        // leftover effects, so the next monster's counts start from none.
        engine::Destroy(&object);
        engine::Destroy(&target.Object());
        Seconds(3);  // effects and numbers remove themselves
    }
}

// The player's summon puff is the templates' too: it shows for a summoned
// player monster, not for an enemy set up in the arena.
TEST_F(MonsterTemplatesTest, EveryMonsterPuffsWhenSummonedAsThePlayers) {
    for (const std::string& path : DocumentsIn("templates/monsters")) {
        SCOPED_TRACE(path);
        auto t = engine::Content::LoadTemplate(path);
        ZanMonster& enemy = *t->Instantiate().GetComponent<ZanMonster>();
        // The enemy goes first, as a puff left by the player monster would spoil its count of 0.
        enemy.SetAsMonster(0);
        enemy.Summon();
        EXPECT_EQ(CountRoots("PlayerSummon"), 0);
        ZanMonster& player = *t->Instantiate().GetComponent<ZanMonster>();
        player.SetAsPlayer();
        player.Summon();
        EXPECT_EQ(CountRoots("PlayerSummon"), 1);
        engine::Destroy(&enemy.Object());
        engine::Destroy(&player.Object());
        // The player monster is destroyed before the wait, so the puff has to live as its own root
        // and end without its summoner. Its removal also leaves the scene clear for the next
        // template.
        Seconds(5);
        EXPECT_EQ(CountRoots("PlayerSummon"), 0) << "the puff removes itself";
    }
}

TEST_F(MonsterTemplatesTest, EffectTemplatesLoadAndRemoveThemselves) {
    for (const std::string& path : DocumentsIn("templates/effects")) {
        SCOPED_TRACE(path);
        auto t = engine::Content::LoadTemplate(path);
        engine::SceneObject& effect = t->Instantiate();
        // Copied, because the effect may be destroyed before the name is last used.
        const std::string name = effect.Name();
        Frames(1);
        // Charging auras live inside monsters and the desummon effect is
        // removed by the monster: neither goes by itself.
        const bool keptByOwner = name.rfind("SpecialBlast", 0) == 0 || name == "Desummon" || name == "DamageNumber";
        if (!keptByOwner) {
            EXPECT_FALSE(effect.GetComponentsInChildren<engine::ParticleEmitter>().empty());
        }
        Seconds(5);
        if (keptByOwner) {
            // The reference is good only while a root of that name still exists; an effect that
            // went by itself must not be destroyed again.
            if (CountRoots(name)) engine::Destroy(&effect);
            Frames(1);
        }
        EXPECT_EQ(CountRoots(name), 0) << name << " is gone";
    }
}

TEST_F(MonsterTemplatesTest, TheFightPresentationTemplateConnectsShakesAndTheCloseUp) {
    auto& cam = engine::SceneObject::Create("Main Camera");
    cam.AddComponent<engine::Camera>();
    auto& director = cam.AddComponent<engine::CameraDirector>();
    engine::Content::LoadTemplate("templates/presentation/FightPresentation")->Instantiate();
    Frames(1);
    ASSERT_NE(ZanImpulseManager::Instance(), nullptr);
    ASSERT_NE(SpecialAttackCamera::Instance(), nullptr);
    EXPECT_FALSE(SpecialAttackCamera::IsDisplayed());
    // The three functions share one type, so a single loop can call them all. The count follows
    // with no frame between, before a shake can run out, so a source missing from the template
    // shows as fewer than 3.
    for (auto fire : {&ZanImpulseManager::Damage, &ZanImpulseManager::Block, &ZanImpulseManager::Special}) fire(1);
    EXPECT_EQ(director.RunningImpulses(), 3u) << "three authored sources";

    auto& a = engine::SceneObject::Create("A");
    auto& b = engine::SceneObject::Create("B");
    b.GetTransform().SetPosition({10, 0, 0});
    auto token = SpecialAttackCamera::ShowCamera(a.GetTransform(), b.GetTransform());
    ASSERT_NE(token, nullptr);
    Frames(1);
    EXPECT_EQ(engine::VirtualCamera::Best(), SpecialAttackCamera::Instance()->_camera.Get());
    token->HideCamera();
    EXPECT_FALSE(SpecialAttackCamera::IsDisplayed());
}

TEST_F(MonsterTemplatesTest, TheCatalogCanSummonEveryKindAndItsTablesPayForUpgrades) {
    auto catalog = engine::Content::LoadAsset<MonsterCatalog>("catalogs/PlayerCatalog");
    ASSERT_EQ(catalog->monsters.size(), 6u);
    std::vector<std::string> patterns;
    for (std::size_t i = 0; i < catalog->monsters.size(); ++i) {
        const ZanMonster* m = catalog->MonsterAt(i);
        ASSERT_NE(m, nullptr);
        patterns.push_back(m->Pattern());
        // Kept per monster: a letter may return in another pattern but not within one, so AFA
        // fails and a pattern has at most three signs.
        std::set<char> signs;
        for (char c : m->Pattern()) {
            EXPECT_NE(std::string("AFI").find(c), std::string::npos) << m->Name() << ": signs are A, F and I";
            EXPECT_TRUE(signs.insert(c).second) << m->Name() << ": a sign is switched on once";
        }
        ASSERT_TRUE(m->PlayerLevels());
        const ZanMonsterLevel& table = *m->PlayerLevels();
        ASSERT_GE(table.RowCount(), 8u) << m->Name();
        // Compares each row with the next: 8 rows give 7 pairs, and the last row's upgrade cost is
        // left unchecked as nothing follows it. Adding 1 on the left, not subtracting on the
        // right, keeps the unsigned count from wrapping at 0.
        for (std::size_t row = 0; row + 1 < table.RowCount(); ++row) {
            EXPECT_GT(table.GetUpgradeCost(static_cast<int>(row)), 0) << m->Name() << " row " << row;
            EXPECT_GT(table.GetMaxHP(static_cast<int>(row) + 1), table.GetMaxHP(static_cast<int>(row)));
            EXPECT_GT(table.GetNormalAttack(static_cast<int>(row) + 1)->Damage,
                      table.GetNormalAttack(static_cast<int>(row))->Damage);
        }
    }
    EXPECT_EQ(patterns.front(), "AF") << "the tutorial summons the first default monster with A then F";
    for (std::size_t i = 0; i < patterns.size(); ++i)
        for (std::size_t j = 0; j < patterns.size(); ++j)
            if (i != j) {
                EXPECT_NE(patterns[j].rfind(patterns[i], 0), 0u) << patterns[i] << " begins " << patterns[j];
            }
}

}  // namespace
