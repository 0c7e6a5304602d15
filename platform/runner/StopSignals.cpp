/*
 * Turns a request to stop the process into a flag that the program reads with Received when it
 * suits it. The handlers are in force while a StopSignals object lives; its destructor puts the
 * earlier ones back.
 */
#include "platform/runner/StopSignals.h"

#include <signal.h>

namespace engine {

namespace {

volatile sig_atomic_t g_received = 0;
struct sigaction g_oldTerm {}, g_oldInt {};

extern "C" void OnStopSignal(int signal) {
    // The first signal is kept until Clear. Storing a sig_atomic_t is among the few things a
    // handler may do.
    if (g_received == 0) g_received = signal;
}

}  // namespace

StopSignals::StopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Lets many interrupted system calls resume rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &g_oldTerm);
    sigaction(SIGINT, &action, &g_oldInt);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &g_oldTerm, nullptr);
    sigaction(SIGINT, &g_oldInt, nullptr);
}

int StopSignals::Received() { return g_received; }

const char* StopSignals::Name(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        default: return "a stop signal";
    }
}

void StopSignals::Clear() { g_received = 0; }

}  // namespace engine
