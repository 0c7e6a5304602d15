#pragma once
// Scripted tutorial steps for the HUD, screen and tutorial tests: the test
// sets the step; Progress moves one step on; observers are told in order.
// It connects itself as the game's tutorial, with the tutorial's real fight
// guide over it, so a fight played meanwhile moves it on as it would move
// the real tutorial.
#include <memory>
#include <vector>

#include "game/tutorial/TutorialFightGuide.h"
#include "game/tutorial/TutorialSteps.h"

namespace tutorial_test {

class FakeTutorialSteps : public TutorialSteps {
public:
    explicit FakeTutorialSteps(FtueState s, bool on = true) : state(s), enabled(on) {
        Connect(this);
        FightGuide::Connect(&guide);
    }
    ~FakeTutorialSteps() override {
        FightGuide::Connect(nullptr);
        Connect(nullptr);
    }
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
    void FightStarting() override { ++fightsStarting; }
    void FightDecided() override { ++fightsDecided; }
    void Set(FtueState s) {
        state = s;
        auto snapshot = *list;
        for (auto& o : snapshot) (*o)(s);
    }
    std::size_t ObserverCount() const { return list->size(); }

    FtueState state;
    bool enabled;
    int progressCalls = 0;
    int fightsStarting = 0;
    int fightsDecided = 0;
    using List = std::vector<std::shared_ptr<StateObserver>>;
    std::shared_ptr<List> list = std::make_shared<List>();
    TutorialFightGuide guide{*this};
};

}  // namespace tutorial_test
