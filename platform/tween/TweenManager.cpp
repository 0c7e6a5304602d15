/*
 * Keeps the root tweens in creation order and advances them once per engine frame. Ended roots,
 * and roots that have since moved into a sequence, stay in the list until a step removes them, so
 * every loop here has to skip or tolerate them. Callbacks may add roots while a loop runs, which
 * is why the loops that fire callbacks go by index up to a count taken beforehand.
 */
#include "platform/tween/TweenManager.h"

#include <exception>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenSequenceNode.h"

namespace engine {

namespace {

// Weak, so that this static does not keep a manager alive after its engine's hook list is gone.
std::weak_ptr<TweenManager>& Instance() {
    static std::weak_ptr<TweenManager> instance;
    return instance;
}

// Visits `node` and, for sequences, everything nested in it.
template <class F>
void Walk(TweenNode& node, F&& f) {
    f(node);
    if (auto* seq = node.AsSequence()) seq->ForEachChild([&](TweenNode& child) { Walk(child, f); });
}

}  // namespace

TweenManager& TweenManager::Get() {
    Engine& engine = Engine::Current();
    // The engine is compared too, since a manager found here may belong to another engine than the
    // current one.
    if (auto existing = Instance().lock(); existing && existing->_engine == &engine) return *existing;
    auto manager = std::make_shared<TweenManager>();
    manager->_engine = &engine;
    Instance() = manager;
    // The captured shared pointer is what keeps the manager alive once this function returns.
    engine.AddHook(LoopPhase::Frame, [manager] { manager->Step(); });
    return *manager;
}

TweenManager* TweenManager::Find() {
    if (!Engine::Exists()) return nullptr;
    auto existing = Instance().lock();
    return existing && existing->_engine == &Engine::Current() ? existing.get() : nullptr;
}

void TweenManager::Add(std::shared_ptr<TweenNode> tween) { _roots.push_back(std::move(tween)); }

void TweenManager::Step() {
    const long frame = _engine->FrameCount();
    const double gameDelta = _engine->DeltaTime();
    const double realDelta = _engine->RealDeltaTime();
    bool anyEnded = false;
    // Index loop over the roots present now: callbacks may add tweens (they
    // wait for the next frame anyway) but nothing is removed until the end.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Points to the node, not into the vector, so it stays valid when a callback adds a root
        // and the vector reallocates.
        TweenNode* t = _roots[i].get();
        if (t->Killed() || t->Parent()) {
            anyEnded = true;
            continue;
        }
        if (t->TargetGone()) {
            t->KillSilently();
            anyEnded = true;
            continue;
        }
        // A tween made in frame 10 is skipped while the count is 10 and first advances in frame
        // 11.
        if (t->Paused() || t->CreatedFrame() >= frame) continue;
        try {
            t->Advance(t->Clock() == ClockKind::Real ? realDelta : gameDelta);
            // Ending a finished root here makes OnKill follow OnComplete, and an exception from
            // OnKill is still caught below.
            if (t->Completed() && !t->Killed()) t->Kill(false);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in ") + t->Describe() + ": " + e.what() + "; the tween is stopped");
            t->KillSilently();
        }
        if (t->Killed()) anyEnded = true;
    }
    if (anyEnded) std::erase_if(_roots, [](const auto& t) { return t->Killed() || t->Parent(); });
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // Root list may grow while completion callbacks run; visit what is here now.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode& root = *_roots[i];
        if (root.Killed() || root.Parent()) continue;
        // The walk goes on into a sequence's children even after the sequence itself was killed,
        // so each bound child is counted as well.
        Walk(root, [&](TweenNode& n) {
            if (!n.Killed() && n.HasTarget(target)) {
                n.Kill(complete);
                ++killed;
            }
        });
    }
    return killed;
}

bool TweenManager::HasTarget(const void* target) const {
    bool found = false;
    for (auto& root : _roots) {
        if (root->Killed() || root->Parent()) continue;
        Walk(*root, [&](TweenNode& n) { found = found || (!n.Killed() && n.HasTarget(target)); });
        if (found) return true;
    }
    return false;
}

void TweenManager::KillAll(bool complete) {
    // Tweens that callbacks add during this loop lie beyond the count and survive.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!_roots[i]->Parent()) _roots[i]->Kill(complete);
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t n = 0;
    // A root whose target has died still counts until the next step marks it killed.
    for (auto& root : _roots) n += !root->Killed() && !root->Parent();
    return n;
}

}  // namespace engine
