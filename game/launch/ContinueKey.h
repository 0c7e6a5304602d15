#pragma once
// ContinueKey: one key for "go on", whatever screen is up. Every frame,
// before the UI reads its input, the key is mapped to the first of its
// buttons that is shown and interactable (the intro's play, the win
// screen's next, the fail screen's retry); with none shown it is unmapped.
// While the key is held the mapping stays, so a press is released (and
// clicks) on the button it went down on.
#include <string>
#include <vector>

#include "platform/core/Input.h"

namespace engine {
class Engine;
}

class ContinueKey {
public:
    // Adds the frame hook to `engine` for as long as the engine lives.
    static void Install(engine::Engine& engine, engine::Key key, std::vector<std::string> buttons);
    // One update: maps `key` to the first shown, interactable button of
    // `buttons` (unless the key is held); returns the mapped name or "".
    static std::string Update(const engine::Input& input, engine::Key key, const std::vector<std::string>& buttons);
};
