/*
 * Checks how an error message is broken into lines of a given number of columns, for plain,
 * accented and Chinese text.
 */
#include "platform/runner/ErrorScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ErrorScreen;

namespace {

TEST(ErrorScreenTest, MessagesWrapAtSpacesAndNeverInsideACharacter) {
    // "/MaxHP: bad" takes 11 columns; adding " value" would make 17, one over the limit.
    EXPECT_EQ(ErrorScreen::Wrap("tables/T.json: /MaxHP: bad value", 16),
              (std::vector<std::string>{"tables/T.json:", "/MaxHP: bad", "value"}));
    EXPECT_EQ(ErrorScreen::Wrap("abcdefghijkl", 8), (std::vector<std::string>{"abcdefgh", "ijkl"}));
    EXPECT_EQ(ErrorScreen::Wrap("one\ntwo", 40), (std::vector<std::string>{"one", "two"}));
    // A UTF-8 continuation byte masked with 0xC0 gives 0x80, so no line may begin with one.
    for (const std::string& line : ErrorScreen::Wrap("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 9))
        EXPECT_NE(static_cast<unsigned char>(line.front()) & 0xC0, 0x80) << "a line starts inside a character";
    // Chinese: two columns a character, and a line may end after any of them.
    EXPECT_EQ(ErrorScreen::Wrap("错误信息已写入 zan.log。按任意键退出。", 20),
              (std::vector<std::string>{"错误信息已写入", "zan.log。按任意键退", "出。"}));
}

}  // namespace
