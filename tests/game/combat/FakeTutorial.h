#pragma once
// A scripted tutorial for the fight, HUD and screen tests: the test sets its
// state; Progress moves one state on; observers are told in order.
#include <memory>
#include <vector>

#include "game/combat/FightTutorial.h"

namespace combat_test {

class FakeTutorial : public FightTutorial {
public:
    explicit FakeTutorial(FtueState s, bool on = true) : state(s), enabled(on) { Connect(this); }
    ~FakeTutorial() override { Connect(nullptr); }
    bool Enabled() const override { return enabled; }
    FtueState State() const override { return state; }
    engine::Subscription SubscribeState(StateObserver o) override {
        auto entry = std::make_shared<StateObserver>(std::move(o));
        list->push_back(entry);
        (*entry)(state);
        // The fake may go before the monsters holding its handles.
        std::weak_ptr<List> weak = list;
        return engine::Subscription([weak, entry] {
            if (auto l = weak.lock()) std::erase(*l, entry);
        });
    }
    void Progress() override {
        ++progressCalls;
        Set(static_cast<FtueState>(static_cast<int>(state) + 1));
    }
    void Set(FtueState s) {
        state = s;
        auto snapshot = *list;
        for (auto& o : snapshot) (*o)(s);
    }
    FtueState state;
    bool enabled;
    int progressCalls = 0;
    using List = std::vector<std::shared_ptr<StateObserver>>;
    std::shared_ptr<List> list = std::make_shared<List>();
    std::size_t ObserverCount() const { return list->size(); }
};

}  // namespace combat_test
