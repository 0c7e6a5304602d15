/*
 * Builds a small pair of summoning hands with a rig and two sign effects, then checks how they
 * answer summon requests and signs. A request shows the whole tree and completing its token hides
 * it again. In between, each sign that goes on sets an animator trigger, shows its effect and
 * starts the particles, and a sign going off resets them. Signs reach the hands through a signal
 * that is not tied to one button, so the tests can raise it from a temporary one.
 */
#include "game/summoning/ZanSummonHands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/combat/ZanFight.h"
#include "game/summoning/ZanSummonButton.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/particles/ParticleEmitter.h"
#include "tests/support/TestEngine.h"

namespace {

class ZanSummonHandsTest : public zan::testing::EngineTest {
protected:
    void SetUp() override {
        auto controller = std::make_shared<engine::AnimatorController>();
        // The triggers are named by number because a sign's animation entry stores an int: F holds
        // 2 and so sets "2". No transition is added that could use up a trigger, which lets the
        // tests read it after it was set.
        for (const char* trigger : {"1", "2", "3", "Reset"})
            controller->parameters.push_back({trigger, engine::AnimatorParameterKind::Trigger, 0});
        engine::AnimatorController::State idle;
        idle.name = "Idle";
        idle.duration = 1;
        idle.loop = true;
        controller->states.push_back(idle);

        auto tree = std::make_unique<engine::SceneObject>("Hands");
        hands = &tree->AddComponent<ZanSummonHands>();
        auto rig = std::make_unique<engine::SceneObject>("Rig");
        animator = &rig->AddComponent<engine::Animator>();
        particles = &rig->AddComponent<engine::ParticleEmitter>();
        tree->AddChild(std::move(rig));
        for (char sign : {'A', 'F'}) {
            auto effect = std::make_unique<engine::SceneObject>(std::string("Effect ") + sign);
            hands->_signEffects[sign == 'A' ? 0 : 1].Effect = effect.get();
            tree->AddChild(std::move(effect));
        }
        root = &Eng().Scenes().ActiveScene().AddRoot(std::move(tree));
        animator->SetController(controller);
        Frames(1);  // first frame: connects and hides
    }
    void Sign(bool on, char s) {
        // Raised as a sign button does.
        auto& object = engine::SceneObject::Create("Sign");
        auto& button = object.AddComponent<ZanSummonButton>();
        button._element = s;
        button.Enable(on);
        // The signal has gone out by the time Enable returns, so the button is no longer needed.
        engine::Destroy(&object);
    }
    engine::SceneObject* root = nullptr;
    ZanSummonHands* hands = nullptr;
    engine::Animator* animator = nullptr;
    engine::ParticleEmitter* particles = nullptr;
};

TEST_F(ZanSummonHandsTest, NewComponentHasTheDefaultSignsAndTriggers) {
    ZanSummonHands fresh;
    ASSERT_EQ(fresh._signEffects.size(), 3u);
    EXPECT_EQ(fresh._signEffects[2].Sign, 'I');
    ASSERT_EQ(fresh._signAnimations.size(), 3u);
    EXPECT_EQ(fresh._signAnimations[1].sign, 'F');
    EXPECT_EQ(fresh._signAnimations[1].trigger, 2);
}

TEST_F(ZanSummonHandsTest, HiddenUntilASummonRequestAndAgainWhenItCompletes) {
    EXPECT_FALSE(root->ActiveSelf());
    auto& fight = engine::SceneObject::Create("Game").AddComponent<ZanFight>();
    // Switched on by hand first. Otherwise the check below would pass even if the request left the
    // effects alone.
    root->Find("Effect A")->SetActive(true);
    fight.StartSummoning();
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(root->Find("Effect A")->ActiveSelf()) << "every sign effect starts hidden";

    auto token = std::make_shared<ZanFight::SummonToken>();
    hands->OnSummonStarted(token);
    // An empty template is enough here: completion itself hides the hands, whatever was summoned.
    token->Complete(engine::TemplateRef());
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(ZanSummonHandsTest, SignsSetTheirTriggerEffectAndParticlesAndOffResets) {
    // The hands start out hidden, so a summon has to be under way before signs are raised.
    hands->OnSummonStarted(std::make_shared<ZanFight::SummonToken>());
    Sign(true, 'F');
    EXPECT_TRUE(animator->IsTriggerSet("2"));
    EXPECT_TRUE(root->Find("Effect F")->ActiveSelf());
    EXPECT_FALSE(root->Find("Effect A")->ActiveSelf());
    EXPECT_TRUE(particles->IsEmitting());

    Sign(false, 'F');
    EXPECT_TRUE(animator->IsTriggerSet("Reset"));
    EXPECT_FALSE(root->Find("Effect F")->ActiveSelf());

    // Switching F off has already set this trigger. Without clearing it, the next check would pass
    // whatever the space did.
    animator->ResetTrigger("Reset");
    hands->OnSignActivated(true, ' ');
    EXPECT_TRUE(animator->IsTriggerSet("Reset")) << "a space resets";
    hands->OnSignActivated(true, 'I');
    EXPECT_TRUE(animator->IsTriggerSet("3"));
}

}  // namespace
