/*
 * Checks how the special attack's close-up camera is shown and hidden: by a direct call, by
 * monsters in combat, by the end of a fight, and when the camera object is gone. The camera is
 * reached through static calls that answer for one instance, and whoever shows it holds a token to
 * hide it again. The tests run one frame first, because the fixture's camera starts enabled and
 * hides itself on that frame. Hit points and elapsed game time then tell whether an attack has
 * landed.
 */
#include "game/combat/presentation/SpecialAttackCamera.h"

#include <gtest/gtest.h>

#include "game/combat/FightScene.h"
#include "game/combat/ZanFight.h"
#include "platform/cameras/GroupFramingCamera.h"
#include "platform/cameras/TargetGroup.h"
#include "tests/game/combat/presentation/PresentationTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace presentation_test;
using combat_test::MakeTable;
using engine::Vec3;

namespace {

// Builds the close-up by hand: two proxy objects stand in for the fighters, a target group holds
// both, and the framing camera follows that group. Showing the close-up therefore means moving the
// proxies, never the camera's own target.
class SpecialAttackCameraTest : public zan::testing::EngineTest {
protected:
    SpecialAttackCameraTest() {
        auto& root = engine::SceneObject::Create("Special Camera");
        attacker = &engine::SceneObject::Create("Attacker Proxy", &root);
        victim = &engine::SceneObject::Create("Victim Proxy", &root);
        auto& group = engine::SceneObject::Create("Target", &root).AddComponent<engine::TargetGroup>();
        group.AddMember(*attacker);
        group.AddMember(*victim);
        camera = &engine::SceneObject::Create("Close-up", &root).AddComponent<engine::GroupFramingCamera>();
        camera->SetTargetGroup(&group);
        closeUp = &root.AddComponent<SpecialAttackCamera>();
        // The component's fields are filled in directly, where a template would otherwise do it,
        // and before any frame has run.
        closeUp->_camera = camera;
        closeUp->_target = &group;
        closeUp->_attacker = attacker;
        closeUp->_victim = victim;
    }

    TestContent content;
    engine::SceneObject* attacker = nullptr;
    engine::SceneObject* victim = nullptr;
    engine::GroupFramingCamera* camera = nullptr;
    SpecialAttackCamera* closeUp = nullptr;
};

TEST_F(SpecialAttackCameraTest, ShowsOnceAndCopiesTheParticipantsUntilHidden) {
    EXPECT_TRUE(camera->Enabled());
    Frames(1);
    EXPECT_FALSE(SpecialAttackCamera::IsDisplayed()) << "hidden on its first frame";

    auto& a = engine::SceneObject::Create("A");
    // A and B differ in position, height and rotation, so a copy of the wrong participant or a
    // forgotten rotation would show in the checks.
    a.GetTransform().SetPosition({-5, 0, 0});
    a.GetTransform().SetLocalEulerAngles({0, 20, 0});
    auto& b = engine::SceneObject::Create("B");
    b.GetTransform().SetPosition({5, 1, 0});
    auto token = SpecialAttackCamera::ShowCamera(a.GetTransform(), b.GetTransform());
    ASSERT_NE(token, nullptr);
    EXPECT_TRUE(SpecialAttackCamera::IsDisplayed());
    EXPECT_EQ(attacker->GetTransform().Position(), (Vec3{-5, 0, 0}));
    EXPECT_EQ(attacker->GetTransform().Rotation(), a.GetTransform().Rotation());
    EXPECT_EQ(victim->GetTransform().Position(), (Vec3{5, 1, 0}));

    // The participants are swapped here: had the refused call still copied them, the attacker
    // proxy would have moved to x = 5.
    EXPECT_EQ(SpecialAttackCamera::ShowCamera(b.GetTransform(), a.GetTransform()), nullptr)
        << "no second token while displayed";
    EXPECT_EQ(attacker->GetTransform().Position(), (Vec3{-5, 0, 0})) << "nothing changed";

    token->HideCamera();
    EXPECT_FALSE(SpecialAttackCamera::IsDisplayed());
    // The same swapped call that was refused above gets a token now, so hiding really frees the
    // camera for the next user.
    EXPECT_NE(SpecialAttackCamera::ShowCamera(b.GetTransform(), a.GetTransform()), nullptr);
}

TEST_F(SpecialAttackCameraTest, ASpecialAttackShowsTheCloseUpUntilItLandsOrTheAttackerBlocks) {
    Frames(1);
    // In each attack entry the first number is the damage and the last the animation speed, so the
    // special takes 40 and plays at speed 1.
    PresentedMonster player = MakePresentedMonster("Ember", MakeTable({10}), MakeTable({100}, {20, 1, 0, 1}, {40, 4, 0, 1}));
    PresentedMonster enemy = MakePresentedMonster("Grub", MakeTable({200}), nullptr, true);
    player.monster->SetAsPlayer();
    enemy.monster->SetAsMonster(0);
    player.monster->Target(enemy.monster);
    enemy.monster->Target(player.monster);
    player.monster->Activate();
    enemy.monster->Activate();
    Seconds(8.1);

    player.monster->AttackSpecialCurrentTarget();
    EXPECT_TRUE(SpecialAttackCamera::IsDisplayed());
    EXPECT_TRUE(player.monster->SpecialAttack().HasCamToken());
    // The enemy starts its own special while the player's close-up is up. It goes without a token,
    // and so cannot hide the view that the player's attack still holds.
    enemy.monster->AttackSpecialCurrentTarget();
    EXPECT_FALSE(enemy.monster->SpecialAttack().HasCamToken()) << "a second special gets no token";
    // At 0.2 s the hit at 0.31 s is still ahead, so the close-up must be up; the next step reaches
    // 0.4 s, and the 200 hit points have dropped by 40 to 160.
    Seconds(0.2);
    EXPECT_TRUE(SpecialAttackCamera::IsDisplayed());
    Seconds(0.2);  // past the hit at 0.31 s
    EXPECT_FLOAT_EQ(enemy.monster->CurrentHP(), 160);
    EXPECT_FALSE(SpecialAttackCamera::IsDisplayed()) << "hidden when the attack lands";
    EXPECT_FALSE(player.monster->SpecialAttack().HasCamToken());

    Seconds(4.1);
    player.monster->AttackSpecialCurrentTarget();
    ASSERT_TRUE(SpecialAttackCamera::IsDisplayed());
    // No time passes between the special and the block, so it is the block and not a landed hit
    // that hides the view.
    player.monster->Defend(true);
    EXPECT_FALSE(SpecialAttackCamera::IsDisplayed()) << "hidden when the attacker blocks";
}

TEST_F(SpecialAttackCameraTest, TheEndOfAFightHidesTheCloseUp) {
    Frames(1);
    auto& game = engine::SceneObject::Create("Game");
    auto& fight = game.AddComponent<ZanFight>();
    FightScene& arena = FightScene::New(game);
    auto specs = std::make_shared<ZanFight::FightSpecs>();
    specs->EnemyTemplate = Template("templates/TestGrub");
    fight.SetupFightScene(&arena, specs);
    std::shared_ptr<ZanFight::SummonToken> token;
    // The handler must be connected before StartSummoning, which raises the request; the assertion
    // straight after it expects the token already. It writes to `token` by reference, and `c`,
    // declared later, goes out of scope first.
    engine::ScopedConnection c = ZanFight::SummonRequested().Add([&](const auto& t) { token = t; });
    fight.StartSummoning();
    ASSERT_NE(token, nullptr);
    token->Complete(Template("templates/TestGrub"));
    Seconds(1.6);
    ASSERT_TRUE(fight.Active());

    // Shown directly, without a token, so no attack can hide it and only the end of the fight is
    // left to do so.
    SpecialAttackCamera::SetDisplayed(true);
    fight.Fighters().second->TakeDamage(1000);
    // The killing blow does not hide the view at once: it is still up after 1.4 s and gone by 1.6
    // s, which places the end of the fight between the two.
    Seconds(1.4);
    EXPECT_TRUE(SpecialAttackCamera::IsDisplayed());
    Seconds(0.2);
    EXPECT_FALSE(SpecialAttackCamera::IsDisplayed()) << "FightEnded hides it";
}

TEST_F(SpecialAttackCameraTest, ADestroyedCameraLeavesCombatWithoutCloseUps) {
    Frames(1);
    // Destroys the whole rig, proxies included. The fixture's pointers lead nowhere from here on,
    // so the rest of the test uses only static calls and the monsters.
    engine::Destroy(&closeUp->Object());
    Frames(1);
    EXPECT_EQ(SpecialAttackCamera::Instance(), nullptr);
    PresentedMonster player = MakePresentedMonster("Ember", MakeTable({10}), MakeTable({100}, {20, 1, 0, 1}, {40, 4, 0, 1}));
    PresentedMonster enemy = MakePresentedMonster("Grub", MakeTable({200}), nullptr, false);
    player.monster->SetAsPlayer();
    enemy.monster->SetAsMonster(0);
    player.monster->Target(enemy.monster);
    player.monster->Activate();
    Seconds(4.1);
    player.monster->AttackSpecialCurrentTarget();
    EXPECT_FALSE(player.monster->SpecialAttack().HasCamToken());
    // Longer than the 0.31 s to the hit, so the 40 damage has to be in: 200 becomes 160.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(enemy.monster->CurrentHP(), 160) << "the special still lands";
}

}  // namespace
