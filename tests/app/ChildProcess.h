#pragma once
// A game process for the proof tests (kill, soak): started without a shell,
// its standard output and error read through a pipe while it runs, so a test
// can follow its log, look at it from outside (/proc) and kill it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace zan::testing::app {

using Clock = std::chrono::steady_clock;

// A running game whose standard output is read through a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;
    std::string output;

    // Reads what is there until `deadline`; true when the output ended.
    bool ReadUntil(Clock::time_point deadline) {
        char buf[65536];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd p{out, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            const ssize_t n = read(out, buf, sizeof buf);
            if (n <= 0) return true;
            output.append(buf, static_cast<std::size_t>(n));
        }
    }
    // Reads until `fragment` shows or `deadline` passes; true when it showed.
    bool WaitFor(const std::string& fragment, Clock::time_point deadline) {
        while (output.find(fragment) == std::string::npos) {
            if (Clock::now() >= deadline) return false;
            if (ReadUntil(std::min(deadline, Clock::now() + std::chrono::milliseconds(20)))) {
                return output.find(fragment) != std::string::npos;
            }
        }
        return true;
    }
    // Reads to the end of the output and returns the exit status.
    int Reap() {
        char buf[65536];
        for (ssize_t n; (n = read(out, buf, sizeof buf)) > 0;) output.append(buf, static_cast<std::size_t>(n));
        close(out);
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }
    // Kills the process at once (SIGKILL), then reaps it with the output it wrote.
    int KillAndReap() {
        kill(pid, SIGKILL);
        return Reap();
    }
};

inline Child Launch(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};  // the copies on 1 and 2 stay open in the child
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Child c;
    const int rc = posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        c.pid = -1;
        return c;
    }
    c.out = fds[0];
    return c;
}
}  // namespace zan::testing::app
