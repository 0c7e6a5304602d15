#pragma once
// The timeline of a sequence: child tweens and callbacks placed at times
// inside one pass of the sequence. Children start when the sequence's time
// reaches them and are driven to their end when it passes them, so a long
// frame never skips a child's last value. Callbacks fire when the time
// reaches them while the sequence runs forwards (not on Yoyo returns).
//
// The layout is fixed once the sequence has started; children are placed in
// it before their first step.
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace engine {

class TweenSequenceNode final : public TweenNode {
public:
    explicit TweenSequenceNode(long createdFrame) : TweenNode(Ease::Linear, createdFrame) {}

    // Places `child` at `at` seconds into the pass; returns why it could not
    // (an empty text when it was placed).
    std::string Insert(double at, const std::shared_ptr<TweenNode>& child);
    std::string InsertCallback(double at, std::function<void()> fn);
    std::string AppendInterval(double seconds);
    // Where the next Append goes, and where a Join goes.
    double End() const { return LoopDuration(); }
    double LastAppendAt() const { return _lastAppendAt; }
    void SetLastAppendAt(double at) { _lastAppendAt = at; }

    // Children in time order (the order they were placed in, until the start).
    template <class F>
    void ForEachChild(F&& f) const {
        for (auto& item : _items)
            if (item.tween) f(*item.tween);
    }

    TweenSequenceNode* AsSequence() override { return this; }
    std::string Describe() const override { return "sequence"; }

protected:
    void Begin() override;
    void Apply(double eased) override;
    void StartPass(bool restart, bool forward) override;
    void ShowStart() override;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenNode> tween;  // or
        std::function<void()> callback;
        bool fired = false;  // callback ran in this pass
    };
    std::string CheckOpen() const;

    std::vector<Item> _items;
    double _time = -1;  // pass time last shown; -1 before a pass shows anything
    double _lastAppendAt = 0;
};

}  // namespace engine
