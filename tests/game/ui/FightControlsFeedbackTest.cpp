/*
 * Checks the feedback laid over the fight controls: the fighters' name labels, the shade that
 * drains from the attack button, and the shake and dim of a special tapped too early. Each test
 * enters a live fight through the normal screens, then compares the widgets with the fighter's own
 * attack state. A frame has to pass after that state changes before the widgets can show it.
 */
#include "game/ui/FightControlsFeedback.h"

#include <gtest/gtest.h>

#include "tests/game/ui/ScreensTestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

class FightControlsFeedbackTest : public ScreensFixture {
protected:
    // The last wait lets the fight's HUD settle before the feedback component is looked up. The
    // lookup comes last because the tests read its widgets directly.
    void StartFight() {
        Build();
        Seconds(0.6);
        TapControl("PlayButton");
        Summon();
        Seconds(0.6);
        feedback = FindComponent<FightControlsFeedback>(true);
        ASSERT_NE(feedback, nullptr);
    }
    FightControlsFeedback* feedback = nullptr;
};

TEST_F(FightControlsFeedbackTest, TheHudNamesBothFightersWithTheirLevels) {
    StartFight();
    // The monster's level counts from 0 while the label counts from 1, hence the added 1 in the
    // expected text.
    ZanMonster& enemy = *fight->Fighters().second;
    EXPECT_EQ(feedback->_playerMonsterLabel->GetText(), "Ember  Lv 1");
    EXPECT_EQ(feedback->_enemyMonsterLabel->GetText(),
              enemy.Name() + "  Lv " + std::to_string(enemy.Level()->Level() + 1));
}

TEST_F(FightControlsFeedbackTest, TheAttackButtonShowsItsCooldownEmptyingUntilReady) {
    StartFight();
    ZanMonster& player = *fight->Fighters().first;
    while (!player.NormalAttack().IsAvailable()) Frames(1);
    // The loop stops as soon as the attack is ready; one more frame lets the shade catch up.
    Frames(1);
    EXPECT_EQ(feedback->_attackCooldown->FillAmount(), 0) << "nothing shades a ready attack";
    TapControl("AttackButton");
    Frames(1);
    // The shade is near full rather than exactly full, because part of the cooldown has already
    // run by the time it is read. Half a cooldown later it must lie between this value and 0.
    const float justUsed = feedback->_attackCooldown->FillAmount();
    EXPECT_GT(justUsed, 0.8f);
    Seconds(player.NormalAttack().Cooldown / 2);
    EXPECT_LT(feedback->_attackCooldown->FillAmount(), justUsed);
    EXPECT_GT(feedback->_attackCooldown->FillAmount(), 0);
    while (!player.NormalAttack().IsAvailable()) Frames(1);
    Frames(1);
    EXPECT_EQ(feedback->_attackCooldown->FillAmount(), 0);
}

TEST_F(FightControlsFeedbackTest, AnEarlySpecialIsVisiblyRefusedAndAChargedOneShowsReady) {
    StartFight();
    ZanMonster& player = *fight->Fighters().first;
    ASSERT_FALSE(player.SpecialAttack().IsAvailable());
    EXPECT_FALSE(feedback->_specialReady->ActiveSelf());
    Transform& button = feedback->_specialButton->GetTransform();
    // The resting alpha is remembered so that the end of the refusal can be checked against it:
    // the shake and the dim must leave no trace.
    const float alpha = feedback->_specialImage->GetColor().a;
    TapControl("SpecialButton");
    Frames(2);
    EXPECT_TRUE(feedback->Refusing());
    EXPECT_NE(button.LocalPosition().x, 0) << "the button shakes";
    EXPECT_LT(feedback->_specialImage->GetColor().a, alpha) << "and dims";
    Seconds(0.45);
    EXPECT_FALSE(feedback->Refusing());
    EXPECT_FLOAT_EQ(button.LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(feedback->_specialImage->GetColor().a, alpha);

    // Charges the special at once, without waiting for its real charge time.
    player.SpecialAttack().MakeAvailable();
    Frames(2);
    EXPECT_TRUE(feedback->_specialReady->ActiveSelf()) << "the charged special is marked";
    TapControl("SpecialButton");
    Frames(2);
    EXPECT_FALSE(feedback->Refusing()) << "a charged special is not refused";
    EXPECT_FALSE(feedback->_specialReady->ActiveSelf()) << "used up";
}

TEST_F(FightControlsFeedbackTest, TheRefusalFollowsItsTunedLengthAndDim) {
    StartFight();
    feedback->_shakeSeconds = 1;
    feedback->_dimAlpha = 0.1f;
    const float alpha = feedback->_specialImage->GetColor().a;
    TapControl("SpecialButton");
    Frames(2);
    // The dim starts at a tenth of the resting alpha and rises from there, so the limit of a fifth
    // leaves room for the frames already passed.
    EXPECT_LT(feedback->_specialImage->GetColor().a, alpha * 0.2f) << "dimmed to a tenth, fading back";
    // The default refusal is over by 0.45 s, so still refusing at 0.6 s proves that the tuned
    // length is used. The next wait passes the full second.
    Seconds(0.6);
    EXPECT_TRUE(feedback->Refusing()) << "a 1 s shake";
    Seconds(0.5);
    EXPECT_FALSE(feedback->Refusing());
    EXPECT_FLOAT_EQ(feedback->_specialImage->GetColor().a, alpha);
}

}  // namespace
}  // namespace zan::testing
