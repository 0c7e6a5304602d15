#pragma once
// RunReplay: what the game tells the replay of its run.
//
// Check(name, value) reports a value that a replay of the run must come to
// at the same frame ("fight" "won", "coins" "486"): a recording run keeps it,
// a replaying run compares it with the recording and stops at the first
// difference, any other run ignores it. Report only what the simulation
// decides (never times of the machine or file paths), in the same order each
// time the same things happen.
//
// KeepRecent() asks for a replay of the run up to the end of this frame to
// be kept among the recent replays in the data folder (RecentReplays.h);
// nothing happens while replaying.
//
// The run loop connects the one sink at a time; without one, both do nothing.
#include <string>

namespace engine {

class RunReplay {
public:
    static void Check(const std::string& name, const std::string& value);
    static void KeepRecent();
    static bool Replaying();

    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void Check(long frame, const std::string& name, const std::string& value) = 0;
        virtual void KeepRecent() = 0;
        virtual bool Replaying() const = 0;
    };
    // The run loop's; null disconnects.
    static void SetSink(Sink* sink);
};

}  // namespace engine
