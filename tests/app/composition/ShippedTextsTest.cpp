// The shipped string tables against each other and against the content that
// names their keys: the same keys and placeholders in every language, every
// key that content names present, no literal text left in a screen, and
// every text drawable by the font its language draws it with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/Content.h"
#include "platform/locale/Localization.h"
#include "platform/locale/StringTable.h"
#include "platform/render/Font.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A key that content names, and the font face it is drawn with there.
struct Use {
    std::string key, face, where;
};

class ShippedTextsTest : public zan::testing::EngineTest {
protected:
    ShippedTextsTest() {
        engine::Content::SetRoot(root.string());
        engine::Localization::Load();
        for (const std::string& code : engine::Localization::Languages())
            tables[code] = engine::Localization::Table(code);
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            if (rel.starts_with("text/") || rel == "scenes/Demo.json") continue;  // the engine's demo is no game screen
            Walk(json::parse(std::ifstream(entry.path())), rel, "");
        }
    }
    ~ShippedTextsTest() override { engine::Content::SetRoot(""); }

    // Collects the keys content names: texts' "_key" (with their "_font"),
    // tutorial prompts, control labels, level titles, monster kinds; and the
    // literal texts of screens.
    void Walk(const json& j, const std::string& file, const std::string& path) {
        if (j.is_object()) {
            const std::string type = j.value("type", "");
            if (type == "Text") {
                if (j.contains("_key")) uses.push_back({j["_key"], j.value("_font", "default"), file + ": " + path});
                if (!j.value("_text", std::string()).empty()) literals.push_back(file + ": " + path + ": " + j["_text"].dump());
            }
            if (type == "ZanMonster" && j.contains("_name")) uses.push_back({"monster." + j["_name"].get<std::string>(), "default", file});
            if (type == "Level") uses.push_back({j.value("_title", "(no _title)"), "default", file});
            if (j.contains("TextKey")) uses.push_back({j["TextKey"], "default", file + ": " + path});
            if (type == "BindingTable")
                for (const json& a : j["actions"]) uses.push_back({a.value("label", "(no label)"), "default", file});
            for (auto it = j.begin(); it != j.end(); ++it) Walk(it.value(), file, path + "/" + it.key());
        } else if (j.is_array()) {
            for (std::size_t i = 0; i < j.size(); ++i) Walk(j[i], file, path + "/" + std::to_string(i));
        }
    }

    const fs::path root = ZAN_SOURCE_DIR "/content";
    std::map<std::string, const engine::StringTable*> tables;
    std::vector<Use> uses;
    std::vector<std::string> literals;
};

TEST_F(ShippedTextsTest, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
    ASSERT_EQ(tables.size(), 2u) << "English and Chinese";
    ASSERT_TRUE(tables.count("en") && tables.count("zh"));
    for (const auto& [code, table] : tables)
        for (const auto& [otherCode, other] : tables) {
            if (code == otherCode) continue;
            for (const auto& [key, text] : table->strings) {
                SCOPED_TRACE(code + " " + key);
                const std::string* there = other->Find(key);
                if (!there) {
                    ADD_FAILURE() << "'" << key << "' is in " << code << " but not in " << otherCode;
                    continue;
                }
                std::vector<int> a = engine::StringTable::Placeholders(text), b = engine::StringTable::Placeholders(*there);
                EXPECT_EQ(std::set<int>(a.begin(), a.end()), std::set<int>(b.begin(), b.end()))
                    << "\"" << text << "\" against \"" << *there << "\"";
            }
        }
}

TEST_F(ShippedTextsTest, TheChineseTableKeepsTheTextsThatWereChineseAndTheEnglishOneIsEnglish) {
    // The roster's stat lines were Chinese before there were tables.
    EXPECT_EQ(*tables["zh"]->Find("stats.health"), "{0} 生命值");
    EXPECT_EQ(*tables["zh"]->Find("stats.attack"), "攻击力 {0}");
    for (const auto& [key, text] : tables["en"]->strings) {
        if (key.starts_with("language.")) continue;  // each language's own name, in its own script
        for (unsigned char c : text) EXPECT_LT(c, 0xE3) << key << ": \"" << text << "\" holds a CJK character";
    }
}

TEST_F(ShippedTextsTest, EveryKeyThatContentNamesIsInTheTables) {
    ASSERT_GT(uses.size(), 100u) << "the walk found the screens";
    for (const Use& u : uses)
        EXPECT_TRUE(tables["en"]->Find(u.key)) << u.where << " names '" << u.key << "', which no table has";
}

TEST_F(ShippedTextsTest, NoScreenShowsALiteralText) {
    EXPECT_EQ(literals, std::vector<std::string>{}) << "every shown text comes from the tables (\"_key\")";
}

TEST_F(ShippedTextsTest, EveryTextIsDrawableByTheFontsItsLanguageDrawsItWith) {
    // A text may be drawn with any face its language maps (the A/B parameter
    // picks "default" or "bold" for some widgets), unless content draws it
    // only with a font of its own (a language's name in its own script).
    std::map<std::string, std::set<std::string>> ownFonts;
    std::set<std::string> withFaces;
    for (const auto& [code, table] : tables)
        for (const auto& [face, font] : table->fonts) withFaces.insert(face);
    std::set<std::string> drawnWithFaces;
    for (const Use& u : uses) {
        if (withFaces.count(u.face)) drawnWithFaces.insert(u.key);
        else ownFonts[u.key].insert(u.face);
    }
    for (const auto& [code, table] : tables) {
        engine::Localization::SetLanguage(code);
        for (const auto& [key, text] : table->strings) {
            std::set<std::string> fonts;
            if (drawnWithFaces.count(key) || !ownFonts.count(key))
                for (const auto& [face, font] : table->fonts) fonts.insert(font);
            if (ownFonts.count(key)) fonts.insert(ownFonts[key].begin(), ownFonts[key].end());
            for (const std::string& name : fonts) {
                const engine::Font font(name, 24);
                ASSERT_TRUE(font.Valid()) << font.Path();
                EXPECT_EQ(font.MissingGlyphs(text), std::vector<std::uint32_t>{})
                    << code << " " << key << " \"" << text << "\" in " << font.Path();
            }
        }
    }
}

}  // namespace
