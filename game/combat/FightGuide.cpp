/*
 * Resolves which guide answers for the fight: the one stored per engine, or a stateless fallback
 * that allows each control and gives the default answers.
 */
#include "game/combat/FightGuide.h"

#include "platform/core/EngineScoped.h"

namespace {

// A fight nobody leads.
class FreeFight final : public FightGuide {
public:
    bool Leads() const override { return false; }
    Answers Now() const override { return {}; }
    bool MayAct(Control) const override { return true; }
    void Report(Moment) override {}
    engine::Subscription Watch(AnswersObserver observer) override {
        // Watch owes its observer one delivery before returning; these answers don't change, so an
        // empty subscription is enough.
        observer(Answers{});
        return {};
    }
};

struct Connection {
    FightGuide* guide = nullptr;
};

}  // namespace

FightGuide& FightGuide::Current() {
    static FreeFight freeFight;  // holds no state
    FightGuide* guide = engine::EngineScoped<Connection>::Get().guide;
    return guide ? *guide : freeFight;
}

void FightGuide::Connect(FightGuide* guide) { engine::EngineScoped<Connection>::Get().guide = guide; }
