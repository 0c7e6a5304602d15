#include "platform/io/Json.h"

#include <gtest/gtest.h>

using engine::Json;
using engine::JsonError;

namespace {

TEST(JsonTest, ParsesTheValueKindsSavesUse) {
    Json v = engine::ParseJson(R"({"n":5,"b":true,"s":"Drache \u00e9","m":{"Fire":-1,"Ice":3},"l":[1,2]})", "test");
    EXPECT_EQ(v["n"].get<int>(), 5);
    EXPECT_TRUE(v["b"].get<bool>());
    EXPECT_EQ(v["s"].get<std::string>(), "Drache \xc3\xa9");
    EXPECT_EQ((v["m"].get<std::map<std::string, int>>()), (std::map<std::string, int>{{"Fire", -1}, {"Ice", 3}}));
    EXPECT_EQ(engine::ParseJson("\xEF\xBB\xBF" "7", "bom").get<int>(), 7) << "a UTF-8 byte-order mark is skipped";
}

TEST(JsonTest, BadInputNamesTheSourceAndBytePosition) {
    struct Case {
        std::string text;
        std::size_t byte;
    };
    const Case cases[] = {
        {"{\"a\": x}", 7},  // the bad character
        {"[1,2", 5},        // input ends early: one past the last byte
        {"", 1},
        {"5 6", 3},         // trailing content
        {"\"\xff\"", 2},    // broken UTF-8
    };
    for (const auto& c : cases) {
        try {
            engine::ParseJson(c.text, "save3/money");
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const JsonError& e) {
            std::string msg = e.what();
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // check. The colon in the next check stops byte 5 from matching a message about byte
            // 53.
            EXPECT_EQ(msg.rfind("save3/money: ", 0), 0u) << msg;
            EXPECT_NE(msg.find("at byte " + std::to_string(c.byte) + ":"), std::string::npos) << msg;
        }
    }
}

// Parsing and writing recurse once per level: a deep document would
// overflow the stack, so it is refused before it is parsed, as is a huge one.
TEST(JsonTest, DocumentsPastTheLimitsAreRefusedNamingTheSource) {
    const engine::JsonLimits limits{1000, 8};
    EXPECT_EQ(engine::ParseJson("[[[[[[[[1]]]]]]]]", "deep", limits).dump(), "[[[[[[[[1]]]]]]]]");
    EXPECT_EQ(engine::ParseJson(R"({"a":"[[[[[[[[[[[[\"[[["})", "brackets in a string", limits)["a"], "[[[[[[[[[[[[\"[[[");
    struct Case {
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {std::string(9, '[') + std::string(9, ']'), "nested more than 8 levels deep"},
        {"{\"a\":" + std::string(9, '{'), "nested more than 8 levels deep"},
        {"[" + std::string(1000, '1') + "]", "1002 bytes, more than the 1000"},
    };
    for (const Case& c : cases) {
        try {
            engine::ParseJson(c.text, "settings/remote.json", limits);
            ADD_FAILURE() << "no error for " << c.text.substr(0, 20);
        } catch (const JsonError& e) {
            const std::string msg = e.what();
            EXPECT_EQ(msg.rfind("settings/remote.json: ", 0), 0u) << msg;
            EXPECT_NE(msg.find(c.problem), std::string::npos) << msg;
        }
    }
    // The data limits take a hundred thousand levels without a crash.
    EXPECT_THROW(engine::ParseJson(std::string(100000, '[') + std::string(100000, ']'), "deep"), JsonError);
    EXPECT_THROW(engine::ParseJson(std::string(engine::DataJsonLimits.maxBytes + 1, ' '), "large"), JsonError);
}

// The parser's message quotes the token it stopped at; a number of a million
// digits must not come back whole.
TEST(JsonTest, AnErrorQuotesOnlyTheStartOfABadToken) {
    try {
        engine::ParseJson("[" + std::string(500000, '7') + "x", "money");
        ADD_FAILURE() << "no error";
    } catch (const JsonError& e) {
        EXPECT_LT(std::string(e.what()).size(), 600u);
        EXPECT_NE(std::string(e.what()).find("more bytes"), std::string::npos) << e.what();
    }
}

TEST(JsonTest, DumpCompactWritesOneLineWithoutSpaces) {
    // The inner list starts with a bool, so it becomes an array, while the outer pairs become an
    // object whose keys come out sorted.
    Json v = {{"b", {true, "x y"}}, {"a", 1}, {"c", "\xe9\xbe\x99"}};
    EXPECT_EQ(engine::DumpCompact(v), "{\"a\":1,\"b\":[true,\"x y\"],\"c\":\"\xe9\xbe\x99\"}");
    EXPECT_EQ(engine::DumpCompact(Json(5)), "5");
    EXPECT_EQ(engine::DumpCompact(Json("abc")), "\"abc\"");
    EXPECT_EQ(engine::ParseJson(engine::DumpCompact(v), "round trip"), v);
}

TEST(JsonTest, DumpCompactReplacesBrokenUtf8InsteadOfThrowing) {
    std::string out;
    ASSERT_NO_THROW(out = engine::DumpCompact(Json("ok\xff")));
    EXPECT_EQ(out, "\"ok\xef\xbf\xbd\"");
}

}  // namespace
