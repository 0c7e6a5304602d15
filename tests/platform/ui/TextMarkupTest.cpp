/*
 * Runs a table of markup strings through ParseTextMarkup and compares the shown text and the links
 * with what each row expects. The rows cover the ways to quote an id, an empty id, a link left
 * open, which runs to the end, and other tags, which stay as plain text.
 */
#include "platform/ui/TextMarkup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextMarkupTest, LinksAreFoundAndRemovedFromTheShownText) {
    struct Case {
        const char* markup;
        const char* shown;
        std::vector<std::pair<std::string, std::string>> links;  // id, text
    } cases[] = {
        {"plain text", "plain text", {}},
        {"Read <link=\"terms.example.com\">the terms</link>.", "Read the terms.", {{"terms.example.com", "the terms"}}},
        {"<link=a>one</link> and <link='b'>two</link>", "one and two", {{"a", "one"}, {"b", "two"}}},
        {"<link=\"\">empty id</link>", "empty id", {{"", "empty id"}}},
        {"open <link=x>to the end", "open to the end", {{"x", "to the end"}}},
        {"a <b>bold</b> <3 and <link", "a <b>bold</b> <3 and <link", {}},
        {"生命值 <link=\"hp\">攻击力</link>", "生命值 攻击力", {{"hp", "攻击力"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        ParsedText p = ParseTextMarkup(c.markup);
        EXPECT_EQ(p.shown, c.shown);
        // Stops here on a mismatch, since the loop indexes both lists.
        ASSERT_EQ(p.links.size(), c.links.size());
        for (std::size_t i = 0; i < c.links.size(); ++i) {
            EXPECT_EQ(p.links[i].id, c.links[i].first);
            EXPECT_EQ(p.links[i].text, c.links[i].second);
            // The offsets count bytes of the shown text, not of the markup: "the terms" runs from
            // 5 to 14.
            EXPECT_EQ(p.shown.substr(p.links[i].begin, p.links[i].end - p.links[i].begin), c.links[i].second);
        }
    }
}

}  // namespace
}  // namespace engine
