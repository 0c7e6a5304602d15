/*
 * Drives a fight with the player's commands and checks which haptic cues come out, and in what
 * order. Haptics, the cues and the fight sit on one object, and the cues are read back through the
 * base fixture.
 */
#include "app/composition/FightHapticCues.h"

#include <gtest/gtest.h>

#include "game/combat/ZanFight.h"
#include "services/haptics/Haptics.h"
#include "tests/services/haptics/HapticCueTest.h"

namespace {

class FightHapticCuesTest : public haptics_test::HapticCueTest {
protected:
    void SetUp() override {
        HapticCueTest::SetUp();
        auto& game = engine::SceneObject::Create("Game");
        game.AddComponent<Haptics>();
        cues = &game.AddComponent<FightHapticCues>();
        fight = &game.AddComponent<ZanFight>();
    }
    FightHapticCues* cues = nullptr;
    ZanFight* fight = nullptr;
};

TEST_F(FightHapticCuesTest, PlayerCommandsPlayTheirCues) {
    fight->PlayerAttack();
    Seconds(0.2);
    fight->PlayerDefend(true);
    Seconds(0.2);
    fight->PlayerDefend(false);
    Seconds(0.2);
    fight->PlayerAttackSpecial();
    Seconds(0.7);
    // Four commands give five cues, so one command plays more than one.
    EXPECT_EQ(Types(), (std::vector<std::string>{"Light", "Light", "Light", "Medium", "Heavy"}));
}

TEST_F(FightHapticCuesTest, NoCuesOnceGone) {
    engine::Destroy(cues);
    // A frame has to run for the destruction to take effect before the attack.
    Frames(1);
    fight->PlayerAttack();
    Seconds(0.2);
    EXPECT_TRUE(_cues.empty());
}

}  // namespace
