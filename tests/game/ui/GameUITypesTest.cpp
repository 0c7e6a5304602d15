// The HUD's tuning fields as authored in content: each reaches its own
// member, and a value out of range fails to load naming the file and field.
#include "game/ui/GameUITypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "game/ui/CombatUI.h"
#include "game/ui/FightControlsFeedback.h"
#include "game/ui/ZanFightUI.h"
#include "game/ui/ZanMoneyDisplay.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

class GameUITypesTest : public EngineTest {
protected:
    ScratchContent content;
};

// One row of the table below: the component type and field name as written in content, the
// authored value, and a function that reads the value back from the built object.
struct TunedField {
    std::string type, field;
    double value;  // authored, never the default
    // Returns double for every field, so whole-number and fractional members can share one
    // comparison.
    std::function<double(engine::SceneObject&)> read;
};

// Ties a field's name in content to the C++ member it should fill. The component and member types
// are deduced from the member pointer, so a row names the component once as text and once in the
// pointer. If the loader filled a neighbouring member instead, the reader would return that other
// member's value and the row would fail.
template <class C, class F>
TunedField Tuned(const char* type, const char* field, double value, F C::*member) {
    return {type, field, value,
            [member](engine::SceneObject& o) { return static_cast<double>(o.GetComponent<C>()->*member); }};
}

TEST_F(GameUITypesTest, EachAuthoredTuningFieldReachesItsOwnMember) {
    // The values are whole numbers or sums of powers of two, such as 0.375 = 1/4 + 1/8, so they
    // survive storage in a float exactly. A value like 0.1 would come back slightly different once
    // widened to double and fail the comparison. Keep to such values when adding a row.
    const TunedField fields[] = {
        Tuned("ZanFightUI", "_panelSeconds", 0.75, &ZanFightUI::_panelSeconds),
        Tuned("ZanFightUI", "_bottomHiddenY", -300, &ZanFightUI::_bottomHiddenY),
        Tuned("ZanFightUI", "_topHiddenY", 250, &ZanFightUI::_topHiddenY),
        Tuned("ZanFightUI", "_barSeconds", 0.125, &ZanFightUI::_barSeconds),
        Tuned("ZanFightUI", "_playerNumberSeconds", 2, &ZanFightUI::_playerNumberSeconds),
        Tuned("ZanFightUI", "_enemyNumberSeconds", 1.5, &ZanFightUI::_enemyNumberSeconds),
        Tuned("CombatUI", "_slideSeconds", 0.5, &CombatUI::_slideSeconds),
        Tuned("CombatUI", "_hiddenY", -640, &CombatUI::_hiddenY),
        Tuned("CombatUI", "_pulseWait", 0.5, &CombatUI::_pulseWait),
        Tuned("CombatUI", "_pulseStrength", 0.375, &CombatUI::_pulseStrength),
        Tuned("CombatUI", "_pulseVibrato", 6, &CombatUI::_pulseVibrato),
        Tuned("CombatUI", "_pulseElasticity", 0.5, &CombatUI::_pulseElasticity),
        Tuned("CombatUI", "_attackPulseSeconds", 0.625, &CombatUI::_attackPulseSeconds),
        Tuned("CombatUI", "_defencePulseSeconds", 0.875, &CombatUI::_defencePulseSeconds),
        Tuned("CombatUI", "_specialPulseSeconds", 0.25, &CombatUI::_specialPulseSeconds),
        Tuned("CombatUI", "_specialRevealDelay", 2, &CombatUI::_specialRevealDelay),
        Tuned("FightControlsFeedback", "_shakeSeconds", 0.5, &FightControlsFeedback::_shakeSeconds),
        Tuned("FightControlsFeedback", "_shakeDistance", 30, &FightControlsFeedback::_shakeDistance),
        Tuned("FightControlsFeedback", "_shakeVibrato", 8, &FightControlsFeedback::_shakeVibrato),
        Tuned("FightControlsFeedback", "_dimAlpha", 0.25, &FightControlsFeedback::_dimAlpha),
        Tuned("ZanMoneyDisplay", "_countSeconds", 0.25, &ZanMoneyDisplay::_countSeconds),
    };
    for (const TunedField& f : fields) {
        // Names the row in any failure message, since all rows share the same assertion.
        SCOPED_TRACE(f.type + "." + f.field);
        std::ostringstream member;
        // Builds one JSON member, for example "_pulseVibrato": 6. The missing fraction matters for
        // whole-number fields, which refuse a value such as 2.5.
        member << '"' << f.field << "\": " << f.value;  // whole numbers without a fraction
        // Each row gets an object of its own with just this field authored, so rows cannot affect
        // each other.
        engine::SceneObject& object = content.Instantiate(f.type, member.str());
        EXPECT_DOUBLE_EQ(f.read(object), f.value);
    }
}

TEST_F(GameUITypesTest, TuningOutOfRangeIsRefusedWithFileAndField) {
    struct Case {
        const char* type;
        const char* field;
        // Raw JSON text and not a number, so that a row can also author a value of the wrong kind,
        // such as the string "soon".
        const char* value;
        const char* problem;
    };
    // The rows cover the different ways to fail: below a minimum, outside a closed range, a
    // fraction where a whole number is needed, text where a number is needed, and a misspelt field
    // name.
    const Case cases[] = {
        {"ZanFightUI", "_panelSeconds", "-0.5", "must be at least 0"},
        {"ZanFightUI", "_trailDelay", "-1", "must be at least 0"},
        {"CombatUI", "_pulseElasticity", "1.5", "must be from 0 to 1"},
        {"CombatUI", "_pulseVibrato", "2.5", "expected a whole number"},
        {"CombatUI", "_specialRevealDelay", "\"soon\"", "expected a number"},
        {"FightControlsFeedback", "_dimAlpha", "-0.1", "must be from 0 to 1"},
        {"ZanMoneyDisplay", "_countSeconds", "-1", "must be at least 0"},
        {"ZanFightUI", "_panelSecs", "1", "unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        // Both the field's name and the problem text are passed on as expectations, so a refusal
        // for some other reason does not count.
        content.ExpectRefused(c.type, std::string("\"") + c.field + "\": " + c.value, c.field, c.problem);
    }
}

}  // namespace
}  // namespace zan::testing
