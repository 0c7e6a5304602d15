/*
 * Feeds a table of addresses to IsOpenableUrl and OpenURL and checks that the two agree. The
 * opener set here only records what it is given, which shows that an accepted address reaches it
 * once and a refused one never does.
 */
#include "platform/ui/Web.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace engine {
namespace {

TEST(WebTest, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://example.com", true},
        {"https://example.com/terms?lang=en#top", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"example.com", false},
        {"http://exa mple.com", false},
        {"http://example.com/\n--option", false},
        {"http://example.com/\";rm -rf", false},
        {"http://-oProxyCommand=x", false},
        {"", false},
    };
    std::vector<std::string> opened;
    Web::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Web::IsOpenableUrl(c.url), c.ok);
        // `opened` grows across the rows, so each row compares with the count just before its own
        // call.
        std::size_t before = opened.size();
        EXPECT_EQ(Web::OpenURL(c.url), c.ok);
        EXPECT_EQ(opened.size(), before + (c.ok ? 1 : 0));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused to open \"file:///etc/passwd\""));
    // The opener captures the local `opened` by reference, so it must be cleared before the test
    // returns.
    Web::SetOpener({});
}

}  // namespace
}  // namespace engine
