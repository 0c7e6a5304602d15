/*
 * Checks that debug panels are listed in the order they were added and that the overlay stays
 * closed in a headless run.
 */
#include "platform/debugui/DebugUI.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DebugUITest, PanelsRegisterInOrderAndNothingOpensWithoutAnOverlay) {
    auto a = DebugUI::AddPanel("Options", [] {});
    auto b = DebugUI::AddPanel("Console", [] {});
    EXPECT_EQ(DebugUI::PanelNames(), (std::vector<std::string>{"Options", "Console"}));
    DebugUI::RemovePanel(a);
    // The panel is already gone: a second removal must do nothing and leave Console listed.
    DebugUI::RemovePanel(a);
    EXPECT_EQ(DebugUI::PanelNames(), (std::vector<std::string>{"Console"}));
    DebugUI::RemovePanel(b);

    EXPECT_FALSE(DebugUI::Available());
    DebugUI::SetOpen(true);
    EXPECT_FALSE(DebugUI::IsOpen()) << "a headless run never shows the overlay";
    DebugUI::SetOpen(false);
}

}  // namespace
}  // namespace engine
