#pragma once
// A scripted fight guide for the combat tests: the test sets the answers
// (Set tells every watcher), the guide records the moments it is told of
// and what MayAct was asked. Connected while it lives.
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "game/combat/FightGuide.h"

namespace combat_test {

class FakeGuide : public FightGuide {
public:
    explicit FakeGuide(Answers a = {}, bool leads = true) : answers(a), leading(leads) { Connect(this); }
    ~FakeGuide() override { Connect(nullptr); }

    bool Leads() const override { return leading; }
    Answers Now() const override { return answers; }
    bool MayAct(Control control) const override { return !heldBack.contains(control); }
    void Report(Moment moment) override {
        moments.push_back(moment);
        if (onReport) onReport(moment);
    }
    engine::Subscription Watch(AnswersObserver o) override {
        auto entry = std::make_shared<AnswersObserver>(std::move(o));
        list->push_back(entry);
        (*entry)(answers);
        std::weak_ptr<List> weak = list;
        return engine::Subscription([weak, entry] {
            if (auto l = weak.lock()) std::erase(*l, entry);
        });
    }
    void Set(Answers a) {
        answers = a;
        auto snapshot = *list;
        for (auto& o : snapshot) (*o)(a);
    }
    std::size_t WatcherCount() const { return list->size(); }

    Answers answers;
    bool leading;
    std::set<Control> heldBack;
    std::vector<Moment> moments;
    std::function<void(Moment)> onReport;  // e.g. a reaction that sets new answers
    using List = std::vector<std::shared_ptr<AnswersObserver>>;
    std::shared_ptr<List> list = std::make_shared<List>();
};

}  // namespace combat_test
