#pragma once
// A count that goes up whenever the scene changes in a way a search of it
// could see: an object made, destroyed, renamed, moved to another parent or
// switched on or off; a component added, destroyed, enabled or disabled; and
// the state of the UI that its searches read (a control made interactable or
// not, a canvas's order, the modal canvas, the focus, a raycast target). What
// a search found stays true while the count is the same, so callers that ask
// every frame (key routes, the UI's look-ups by name) keep their answer and
// search again only after a change. Moving, scaling or recolouring does not
// count.
#include <cstdint>

namespace engine {

class SceneRevision {
public:
    static std::uint64_t Current() { return _count; }
    static void Bump() { ++_count; }

private:
    static inline std::uint64_t _count = 1;
};

}  // namespace engine
