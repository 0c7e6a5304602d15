#pragma once
// For tests that need a real X display (the OpenGL renderer, a real window):
// without one, the test runs its own binary again, filtered to itself, under
// its own Xvfb (xvfb-run), so it also runs on machines with no screen.
//
//   if (!zan::testing::HaveDisplay()) {
//       ASSERT_EQ(std::getenv(zan::testing::UnderXvfbFlag), nullptr) << "no display even under xvfb-run";
//       const int rc = zan::testing::RunSelfUnderXvfb();
//       ...
//   }
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace zan::testing {

inline constexpr const char* UnderXvfbFlag = "ZAN_WINDOW_TEST_UNDER_XVFB";

inline bool HaveDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// The exit code of the run under Xvfb, or -1 when xvfb-run cannot start.
inline int RunSelfUnderXvfb() {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    std::string flag = std::string(UnderXvfbFlag) + "=1";
    // The X11 libraries SDL loads at run time and unloads at shutdown leave a
    // few blocks whose owners are gone by the time the leak check runs, so
    // it cannot tell them from ours: the child runs without it. Our drawing
    // code is leak-checked by the window-less SDL tests and all the others.
    std::string asan = "ASAN_OPTIONS=detect_leaks=0";
    std::vector<char*> argv = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                               const_cast<char*>("-s"), const_cast<char*>("-screen 0 1024x1024x24"),
                               const_cast<char*>("env"), flag.data(), asan.data(), self.data(), filter.data(),
                               nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xvfb-run", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zan::testing
