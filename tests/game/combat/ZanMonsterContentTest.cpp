// Authored monster data out of its range fails to load, naming the file and
// the field, instead of playing a fight that breaks later.
#include <gtest/gtest.h>

#include <string>

#include "game/combat/ZanMonster.h"
#include "game/combat/ZanMonsterLevel.h"
#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "platform/core/Log.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using engine::Content;
using engine::Storage;

namespace {

// Gives each test its own temporary content root, so a test can author JSON files and load them
// through the real loader. The root folder exists before the constructor body runs, because
// members are built first. The destructor body runs before the folder member is destroyed, so
// Content has stopped pointing at it by then.
class ZanMonsterContentTest : public zan::testing::EngineTest {
protected:
    ZanMonsterContentTest() {
        Storage::CreateDirectory(root.Path() + "/tables");
        Storage::CreateDirectory(root.Path() + "/templates");
        Content::SetRoot(root.Path());
        Content::ClearCache();
    }
    ~ZanMonsterContentTest() override {
        Content::SetRoot("");
        Content::ClearCache();
    }
    void Write(const std::string& path, const std::string& text) { Storage::WriteAllText(root.Path() + "/" + path, text); }
    // A one-row table whose row has `row` as its members.
    void Table(const std::string& row) {
        // The row text is pasted between the braces as it stands, so callers pass bare JSON
        // members. Every call overwrites the same file, which is why the tests clear the content
        // cache before loading again.
        Write("tables/T.json", R"({"type": "ZanMonsterLevel", "_levelDetails": [{)" + row + "}]}");
    }

    zan::testing::TempDir root;
};

TEST_F(ZanMonsterContentTest, ValuesOutOfRangeAreRefusedWithFileAndField) {
    struct Case {
        const char* row;
        const char* field;
        const char* problem;
    };
    // Zero is listed beside -5 because the bound for MaxHP is exclusive, while Cooldown, Damage
    // and UpgradeCost accept 0. The value 3000000000 is past 2147483647, the largest 32-bit signed
    // integer, and 1e300 fits a double but not a float.
    const Case cases[] = {
        {R"("MaxHP": -5)", "/_levelDetails/0/MaxHP", "must be above 0"},
        {R"("MaxHP": 0)", "/_levelDetails/0/MaxHP", "must be above 0"},
        {R"("MaxHP": 1e300)", "/_levelDetails/0/MaxHP", "too large"},
        {R"("UpgradeCost": 3000000000)", "/_levelDetails/0/UpgradeCost", "out of range"},
        {R"("UpgradeCost": -1)", "/_levelDetails/0/UpgradeCost", "must be at least 0"},
        {R"("NormalAttack": {"Cooldown": -1})", "/_levelDetails/0/NormalAttack/Cooldown", "must be at least 0"},
        {R"("NormalAttack": {"Damage": -3})", "/_levelDetails/0/NormalAttack/Damage", "must be at least 0"},
        {R"("NormalAttack": {"AttackSpeed": 0})", "/_levelDetails/0/NormalAttack/AttackSpeed", "must be above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Content::ClearCache();
        Table(c.row);
        try {
            Content::LoadAsset<ZanMonsterLevel>("tables/T");
            // Records a failure without leaving the loop, so the remaining rows are still checked.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            // The error names the file with its extension and relative to the root, although the
            // load asked for "tables/T".
            EXPECT_EQ(e.File(), "tables/T.json");
            EXPECT_EQ(e.JsonPath(), c.field);
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    // The edges themselves load.
    Content::ClearCache();
    // Each number sits on the last accepted value or just inside it: 0.5 is still above 0, and 1
    // is the top of the reduction share. A refusal would throw out of the test and fail it.
    Table(R"("MaxHP": 0.5, "UpgradeCost": 2147483647, "NormalAttack": {"Cooldown": 0, "Damage": 0},
             "SpecialAttack": {"CooldownReductionPerAttack": 1})");
    EXPECT_FLOAT_EQ(Content::LoadAsset<ZanMonsterLevel>("tables/T")->GetMaxHP(0), 0.5f);
}

// The design clamps the special's cool-down reduction share into 0..1, so a
// value outside loads as its bound, with one warning naming file and field.
TEST_F(ZanMonsterContentTest, ACooldownReductionOutsideItsShareIsClampedWithAWarning) {
    const std::pair<const char*, float> cases[] = {{"1.5", 1.0f}, {"-0.5", 0.0f}, {"0.25", 0.25f}};
    for (const auto& [authored, loaded] : cases) {
        SCOPED_TRACE(authored);
        Content::ClearCache();
        Table(std::string(R"("MaxHP": 10, "SpecialAttack": {"Cooldown": 8, "CooldownReductionPerAttack": )") + authored +
              "}");
        // Opened anew for each case, so the count below covers this one load only.
        engine::LogCapture log;
        auto table = Content::LoadAsset<ZanMonsterLevel>("tables/T");
        EXPECT_FLOAT_EQ(table->GetDetails(0).SpecialAttack->CooldownReductionPerAttack, loaded);
        // 0.25 lies inside the range and is the control case: it must load unchanged and log
        // nothing.
        const bool moved = std::string(authored) != "0.25";
        EXPECT_EQ(log.Count("tables/T.json: /_levelDetails/0/SpecialAttack/CooldownReductionPerAttack: "),
                  moved ? 1 : 0);
        if (moved) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is clamped to"));
        }
    }
}

TEST_F(ZanMonsterContentTest, PatternWithALetterNoSignShowsIsRefused) {
    // Written once, since clearing the cache leaves files on disk. The table is valid, so the
    // pattern is the only thing left to refuse.
    Table(R"("MaxHP": 10)");
    // An unknown letter, lower case and a space are each refused. The accepted "IFA" below
    // contains both A and F, so for "af" it is the case that matters.
    for (const char* pattern : {"AX", "af", "A F"}) {
        SCOPED_TRACE(pattern);
        Content::ClearCache();
        Write("templates/M.json", std::string(R"({"name": "M", "components": [{"type": "ZanMonster", "_name": "M",
            "_npcLevels": "tables/T", "_pattern": ")") + pattern + "\"}]}");
        try {
            Content::LoadTemplate("templates/M");
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.File(), "templates/M.json");
            EXPECT_EQ(e.JsonPath(), "/components/0/_pattern");
            EXPECT_NE(std::string(e.what()).find("cannot be summoned"), std::string::npos) << e.what();
        }
    }
    Content::ClearCache();
    Write("templates/M.json", R"({"name": "M", "components": [{"type": "ZanMonster", "_name": "M",
        "_npcLevels": "tables/T", "_pattern": "IFA"}]})");
    EXPECT_NO_THROW(Content::LoadTemplate("templates/M"));
}

}  // namespace
