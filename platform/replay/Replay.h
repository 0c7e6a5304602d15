#pragma once
// Replay: everything needed to play one run of the game again, frame for
// frame, and what it must come to.
//
//   identity     the game's version and build number and the digest of its
//                content folder; a replay plays only on the same three
//   seed         the run's seed
//   options      the game's own command-line options of the run
//   startFiles   the player's saved state when the run began (paths relative
//                to the data folder -> file text)
//   frames       the length of every frame, in ticks of 1/60 s, run-length
//                coded; a frame's number is its 1-based place in this list
//   events       every input event (keys, pad buttons, the pointer, the
//                window's focus and size, debug options, script lines) with
//                the frame it reached the game in and when in that frame
//   checks       the values the game reported as it went (fight results,
//                coins, ...), in order, each with its frame
//   quit         whether the game had been asked to quit by the end
//   endFiles     the saved state at the end: after the last frame, or after
//                the run was torn down (endsAfterTeardown)
//
// The file is one JSON document (see Replay.cpp for its fields); a file that
// is not one fails to load with ReplayError naming the file and the field.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace engine {

class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReplayIdentity {
    std::string version;  // Application::Version()
    int build = 0;        // the authored build number
    std::string content;  // ContentDigest::OfFolder(content root)

    bool operator==(const ReplayIdentity&) const = default;
    // "version 0.1.0, build 18, content 3fa4c1d2e5b6"
    std::string Describe() const;
};

// When in its frame an event reached the game.
enum class ReplayPhase {
    BetweenFrames,  // before the frame began: the window's events
    Poll,           // at the frame's start, from an input source (a script, the bot)
    Render,         // while the frame was drawn: the debug overlay
};

struct ReplayEvent {
    enum class Kind {
        KeyDown, KeyUp,                          // key (pad buttons are keys too)
        PointerMove, PointerDown, PointerUp,     // position
        Focus,                                   // number: 1 focused, 0 not
        Screen,                                  // width, height: the drawing surface
        Option,                                  // text: a debug option's name; number: its new value
        Line,                                    // text: a script line, for the reader only
    };
    long frame = 0;
    ReplayPhase phase = ReplayPhase::BetweenFrames;
    Kind kind = Kind::KeyDown;
    Key key = Key::None;
    Vec2 position;
    int width = 0, height = 0;  // Screen
    int number = 0;
    std::string text;

    bool operator==(const ReplayEvent&) const = default;
};

struct ReplayCheck {
    long frame = 0;
    std::string name;
    std::string value;

    bool operator==(const ReplayCheck&) const = default;
};

using ReplayFiles = std::map<std::string, std::string>;

struct Replay {
    static constexpr int FormatVersion = 1;
    static constexpr double TickSeconds = 1.0 / 60.0;

    ReplayIdentity identity;
    std::uint64_t seed = 1;
    std::vector<std::string> options;
    ReplayFiles startFiles;
    std::vector<std::pair<int, long>> frames;  // (ticks, how many frames in a row)
    std::vector<ReplayEvent> events;           // in the order they reached the game
    std::vector<ReplayCheck> checks;
    bool quit = false;               // the game had been asked to quit when the run ended
    bool endsAfterTeardown = false;
    ReplayFiles endFiles;

    long FrameCount() const;
    void AddFrame(int ticks);
    // Ticks of each frame, in order (frame 1 first).
    std::vector<int> FrameTicks() const;

    std::string ToText() const;
    // `origin` names the text in errors (its file path).
    static Replay Parse(const std::string& text, const std::string& origin);
    static Replay Load(const std::string& path);  // ReplayError when unreadable
    void Save(const std::string& path) const;     // StorageError when unwritable
};

}  // namespace engine
