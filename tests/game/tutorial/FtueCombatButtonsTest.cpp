/*
 * Checks which fight buttons can be used in each tutorial step. The fixture puts three buttons on
 * a canvas, hands them to the component in the order attack, defend, special, and reads their
 * state back as a string such as "-D-".
 */
#include "game/tutorial/FtueCombatButtons.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/game/tutorial/TutorialTestSupport.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class FtueCombatButtonsTest : public UIFixture {
protected:
    FtueCombatButtons& Build() {
        auto& canvas = MakeCanvas("Bar");
        bar = &canvas;
        gate = &canvas.AddComponent<FtueCombatButtons>();
        for (const char* name : {"AttackButton", "DefendButton", "SpecialButton"})
            buttons.push_back(&MakeButton(name, canvas));
        for (Button* b : buttons) gate->_buttons.push_back(b);
        return *gate;
    }
    // "ADS" with the letters of the interactable buttons, '-' for the others.
    std::string Pattern() const {
        // Letters and buttons are paired by index, so Build must keep creating the buttons in the
        // order A, D, S.
        std::string out;
        const char letters[] = "ADS";
        for (std::size_t i = 0; i < buttons.size(); ++i) out += buttons[i]->Interactable() ? letters[i] : '-';
        return out;
    }

    FreshTutorial tutorial;
    FtueCombatButtons* gate = nullptr;
    SceneObject* bar = nullptr;
    std::vector<Button*> buttons;
};

TEST_F(FtueCombatButtonsTest, EachFightStepOffersOnlyTheControlItNeeds) {
    Build();
    // Set before the component's first frame, so it counts as authored: the attack button stays
    // off until WaitForBattle turns every control on.
    buttons[0]->SetInteractable(false);  // an authored look the early steps keep
    Frames(1);
    std::map<FtueState, std::string> seen;
    WalkAllSteps([&](FtueState s) { seen[s] = Pattern(); });
    EXPECT_EQ(seen[FtueState::Summon2], "-DS") << "steps before the fight keep the authored state";
    EXPECT_EQ(seen[FtueState::WaitForBattle], "ADS") << "a new tutorial fight starts with every control";
    EXPECT_EQ(seen[FtueState::WaitForEnemy], "ADS");
    EXPECT_EQ(seen[FtueState::WaitForDefend], "-D-");
    EXPECT_EQ(seen[FtueState::PreSpecial], "ADS");
    EXPECT_EQ(seen[FtueState::WaitForSpecial], "--S");
    EXPECT_EQ(seen[FtueState::Finished], "ADS");
    EXPECT_EQ(seen[FtueState::TutorialComplete], "ADS");
}

TEST_F(FtueCombatButtonsTest, WithTheTutorialCompleteAtStartTheButtonsAreNeverRestricted) {
    // Has to precede Build, as the case is a component that starts with the tutorial already over.
    Ftue::MarkFtueComplete();
    Build();
    Frames(2);
    StepTo(FtueState::WaitForDefend);  // the steps still move (the intro's play does), unseen
    EXPECT_EQ(Pattern(), "ADS");
    // Looked up again through the canvas, because `gate` would dangle once the component has
    // removed itself.
    EXPECT_EQ(bar->GetComponent<FtueCombatButtons>(), nullptr) << "it removed itself";
}

}  // namespace
}  // namespace zan::testing
