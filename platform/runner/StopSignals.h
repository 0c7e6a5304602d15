#pragma once
// StopSignals: SIGTERM and SIGINT (a `timeout`, a service manager, Ctrl+C)
// turned into a request that the run loop reads once per frame, so such a
// run ends as closing the window does: the game quits (its quit hooks run,
// the window's place is kept) and the process exits cleanly. Installed for
// the lifetime of the object, before any window, so the video library keeps
// its own handlers out; the earlier handlers come back afterwards.
namespace engine {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first stop signal received (SIGTERM or SIGINT), 0 while none was.
    static int Received();
    // "SIGTERM", "SIGINT".
    static const char* Name(int signal);
    // Forgets a received signal (tests).
    static void Clear();
};

}  // namespace engine
