#pragma once
// TweenManager: owns the running (root) tweens of the current Engine and
// steps them once per frame from the engine's Frame hook, after every
// OnFrame, in the order they were created (so of two tweens on one value,
// the later one shows). Each tween reads its own clock: the game clock by
// default, the real clock when asked (it then runs while the time scale is 0).
//
// A tween starts counting in the first frame that begins after its creation;
// one made during a frame (in OnFrame, in a tween callback) makes its first
// step in the next frame.
//
// The engine's hook list owns the manager: it goes away with the engine, and
// its tweens with it, without callbacks.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class TweenNode;

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current engine, created (and hooked) on first use.
    static TweenManager& Get();
    // The manager of the current engine if it has one; nullptr otherwise.
    static TweenManager* Find();

    void Add(std::shared_ptr<TweenNode> tween);
    // Kills every tween bound to `target` (nested ones too); returns how many.
    int KillTarget(const void* target, bool complete);
    bool HasTarget(const void* target) const;
    void KillAll(bool complete);
    // Running root tweens (not killed, not inside a sequence).
    std::size_t ActiveCount() const;

private:
    void Step();

    Engine* _engine = nullptr;
    std::vector<std::shared_ptr<TweenNode>> _roots;
};

}  // namespace engine
