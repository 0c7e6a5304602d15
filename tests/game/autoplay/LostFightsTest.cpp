// The whole game, headless, played by a player who summons and then never
// fights back: every fight is lost and retried. Whatever a fight leaves
// behind must go, or each retry makes the scene bigger and every later
// frame slower.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/combat/ZanFight.h"
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "game/launch/GameLaunch.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UI.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

// Taps the intro's PLAY button, the first monster's signs (A, then F) and
// RETRY on the fail screen; never attacks or blocks. A control is tapped
// once it has been ready and standing still for half a second.
class LosingPlayer : public engine::InputSource {
public:
    void Poll(engine::Input& input) override {
        const double now = engine::Engine::Current().RealTime();
        if (_down) {
            input.ReleasePointer(_at);
            _down = false;
            return;
        }
        for (const char* name : {"PlayButton", "RetryButton", "SignA", "SignF"}) {
            engine::Selectable* s = engine::UI::FindSelectable(name);
            const bool reachable = s && s->IsInteractable() && [&] {
                engine::Graphic* hit = engine::UI::Raycast(engine::UI::ScreenCentre(*s));
                return hit && (&hit->Object() == &s->Object() || hit->Object().IsDescendantOf(s->Object()));
            }();
            if (!reachable) {
                _since.erase(name);
                continue;
            }
            const engine::Vec2 centre = engine::UI::ScreenCentre(*s);
            auto [seen, fresh] = _since.try_emplace(name, Sighting{now, centre});
            if (fresh || (seen->second.centre - centre).Length() > 0.5f) {
                seen->second = {now, centre};
                continue;
            }
            if (now - seen->second.since < 0.5 || now < _quietUntil) continue;
            _at = centre;
            input.PressPointer(_at);
            _down = true;
            _since.erase(name);
            _quietUntil = now + 0.5;
            return;
        }
    }

private:
    struct Sighting {
        double since;
        engine::Vec2 centre;
    };
    std::map<std::string, Sighting> _since;
    engine::Vec2 _at{};
    bool _down = false;
    double _quietUntil = 0;
};

struct SceneCount {
    int objects = 0, emitters = 0;
    bool operator==(const SceneCount&) const = default;
};

void CountTree(const engine::SceneObject& o, SceneCount& count) {
    if (o.IsDestroyed()) return;
    ++count.objects;
    count.emitters += static_cast<int>(o.GetComponents<engine::ParticleEmitter>().size());
    for (const auto& child : o.Children()) CountTree(*child, count);
}

SceneCount CountLoadedScenes() {
    SceneCount count;
    for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes())
        for (const auto& root : scene->Roots()) CountTree(*root, count);
    return count;
}

class LostFightsTest : public EngineTest {
protected:
    LostFightsTest() : _render(_null) {
        engine::Screen::SetSize(540, 960);
        Eng().GetInput().AddSource(_player);
    }
    void TearDown() override {
        Eng().GetInput().RemoveSource(_player);
        EngineTest::TearDown();
    }

    engine::NullRenderer _null;
    engine::RenderContext _render;
    std::shared_ptr<LosingPlayer> _player = std::make_shared<LosingPlayer>();
};

TEST_F(LostFightsTest, TwentyLostFightsLeaveAsManyObjectsAndEmittersAsOne) {
    int lost = 0, won = 0;
    SceneCount afterFirst, afterLast;
    engine::ScopedConnection ended = ZanFight::FightEnded().Add([&](ZanFight& fight) {
        ++(fight.Success() ? won : lost);
        // Counted as each fight hands over to its result screen: the same
        // moment of every lost fight.
        if (lost == 1) afterFirst = CountLoadedScenes();
        if (lost == 20) afterLast = CountLoadedScenes();
    });
    // A returning player: the first-run tutorial, with its own pauses, is done.
    SavedValue<bool>(SavedKeys::Ftue, SavedKeys::FtueDefault).SetValue(false);
    GameLaunch::Start(Eng());
    for (int frame = 0; frame < 60 * 60 * 30 && lost < 20; ++frame) Eng().Step(engine::Engine::HeadlessFrameSeconds);
    ASSERT_EQ(lost, 20) << "a player who never fights back loses every fight (won " << won << ")";
    EXPECT_EQ(won, 0);
    EXPECT_GT(afterFirst.emitters, 0) << "the count sees the effects' emitters";
    EXPECT_EQ(afterLast.objects, afterFirst.objects);
    EXPECT_EQ(afterLast.emitters, afterFirst.emitters);
}

}  // namespace
}  // namespace zan::testing
