// The whole first-run tutorial, headless, played by a new player who does
// only what the prompts say, once a prompt has come fully into view. Every
// prompt must show only once its control is ready (a tap would reach it and
// it stands still) and keep clear of every other shown control and text;
// and the enemy's first attack, the one the player is asked to block, must
// not have hurt the player's monster before the block prompt is there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "game/launch/GameLaunch.h"
#include "game/tutorial/Ftue.h"
#include "game/tutorial/ZanTutorialUI.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/locale/Localization.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIImage.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using engine::RectF;

// An object under no canvas counts as not shown.
bool Shown(const engine::SceneObject& o) {
    if (!o.ActiveInHierarchy()) return false;
    engine::Canvas* c = engine::RectTransform::CanvasOf(o);
    return c && c->IsShown();
}

// Goes through screen space so that rectangles from different canvases can be compared.
RectF ScreenRectOf(const engine::SceneObject& o) {
    return engine::RectTransform::CanvasToScreen(o, engine::RectTransform::LayoutOf(o).CanvasRect());
}

// The shared area, or 0 when the shared strip is under one unit wide or high, so edges that merely
// touch don't count. {0,0,100,50} and {90,40,100,50} share 10 by 10, giving 100; with the second
// at x 99.5 the width is 0.5 and the result 0. Testing both sides first also keeps two negative
// sides from multiplying into a positive area.
float Overlap(const RectF& a, const RectF& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w >= 1 && h >= 1 ? w * h : 0;
}

// Taps (or, for the block, holds) what the tutorial frames, a third of a
// second after its prompt came fully into view, and nothing else.
class PromptFollower : public engine::InputSource {
public:
    // Makes at most one pointer change per call: a tap is pressed in one poll and released in the
    // next. Releases come before the prompt is looked at, so the pointer is let go even if the
    // prompt has vanished meanwhile.
    void Poll(engine::Input& input) override {
        const double now = engine::Engine::Current().RealTime();
        if (_down && !_holding) {
            input.ReleasePointer(_at);
            _down = false;
            return;
        }
        if (_holding && now >= _releaseAt) {
            input.ReleasePointer(_at);
            _down = _holding = false;
            return;
        }
        auto* overlay = engine::FindComponent<ZanTutorialUI>();
        engine::SceneObject* target = overlay ? overlay->CurrentTarget() : nullptr;
        // Any poll without a fully shown prompt starts the wait afresh; -1 means that no wait is
        // running.
        if (!overlay || !target || !FullyShown(*overlay)) {
            _since = -1;
            return;
        }
        // A new text restarts the wait too, so a prompt that replaces another without fading still
        // gets its own third of a second.
        if (_since < 0 || overlay->CurrentText() != _text) {
            _since = now;
            _text = overlay->CurrentText();
            return;
        }
        // A held pointer blocks further presses. _since is kept after a press, so a prompt that
        // stays up is tapped again once the quiet time is over.
        if (_down || now - _since < 0.33 || now < _quietUntil) return;
        auto* control = target->GetComponent<engine::Selectable>();
        if (!control) return;
        _at = engine::UI::ScreenCentre(*control);
        input.PressPointer(_at);
        _down = true;
        // The block lasts 1.5 seconds. Pressed at 10.0, it is released from 11.5 on, and the next
        // press can come from 12.5.
        _holding = target->Name() == "DefendButton";
        _releaseAt = now + 1.5;
        _quietUntil = now + 2.5;
    }
    static bool FullyShown(const ZanTutorialUI& overlay) {
        if (!overlay.HighlightShown() || !overlay._prompt) return false;
        return overlay._prompt->DrawColor().a >= 0.99f;
    }

private:
    double _since = -1, _releaseAt = 0, _quietUntil = 0;
    std::string _text;
    engine::Vec2 _at{};
    bool _down = false, _holding = false;
};

// _null is declared before _render, which is built on it. The player is removed from the input
// before the base class tears down.
class TutorialPromptsTest : public EngineTest {
protected:
    TutorialPromptsTest() : _render(_null) {
        engine::Screen::SetSize(540, 960);
        Eng().GetInput().AddSource(_player);
    }
    void TearDown() override {
        Eng().GetInput().RemoveSource(_player);
        EngineTest::TearDown();
    }
    // What of the screen the prompt's plate covers: every shown control and
    // text outside the tutorial's own canvas.
    static std::vector<std::string> Covered(const ZanTutorialUI& overlay, const RectF& plate) {
        std::vector<std::string> out;
        // Compares root canvases, so a canvas nested in the tutorial's own still counts as the
        // tutorial's.
        engine::Canvas* own = engine::RectTransform::CanvasOf(overlay.Object())->RootCanvas();
        auto outside = [own](const engine::SceneObject& o) {
            engine::Canvas* c = engine::RectTransform::CanvasOf(o);
            return c && c->RootCanvas() != own;
        };
        for (engine::Selectable* s : engine::FindComponents<engine::Selectable>())
            if (Shown(s->Object()) && outside(s->Object()) && Overlap(plate, ScreenRectOf(s->Object())) > 0)
                out.push_back("control " + s->Object().Path());
        // Texts are measured by the area of their shown words and skipped when empty or almost
        // transparent, since neither can be hidden by the plate in a way a player would notice.
        for (engine::Text* t : engine::FindComponents<engine::Text>())
            if (Shown(t->Object()) && outside(t->Object()) && t->DrawColor().a > 0.05f && !t->ShownText().empty() &&
                Overlap(plate, t->ShownScreenRect()) > 0)
                out.push_back("text \"" + t->ShownText() + "\" of " + t->Object().Path());
        return out;
    }

    engine::NullRenderer _null;
    engine::RenderContext _render;
    std::shared_ptr<PromptFollower> _player = std::make_shared<PromptFollower>();
};

TEST_F(TutorialPromptsTest, EveryPromptComesWhenItsControlIsReadyAndCoversNothingElse) {
    GameLaunch::Start(Eng());
    std::vector<std::string> seen;
    RectF lastTarget{0, 0, 0, 0};
    bool blockPromptSeen = false;
    // The frame limit ends a stuck tutorial, which then fails at the state check after the loop
    // instead of running forever.
    for (int frame = 0; frame < 60 * 60 * 4 && Ftue::State().Value() != FtueState::TutorialComplete; ++frame) {
        Eng().Step(engine::Engine::HeadlessFrameSeconds);
        auto* overlay = engine::FindComponent<ZanTutorialUI>();
        engine::SceneObject* target = overlay ? overlay->CurrentTarget() : nullptr;
        const RectF targetRect = target ? ScreenRectOf(*target) : RectF{0, 0, 0, 0};
        // Compared with the frame before, and updated ahead of the early exits below, so the
        // movement is known by the time a prompt starts to show. Without a target the rectangle is
        // all zeros.
        const bool stood = std::abs(targetRect.x - lastTarget.x) <= 0.5f && std::abs(targetRect.y - lastTarget.y) <= 0.5f;
        lastTarget = targetRect;
        if (!overlay || !overlay->HighlightShown() || !overlay->_prompt) continue;
        const float alpha = overlay->_prompt->DrawColor().a;
        if (alpha <= 0.05f) continue;
        // The wording is taken in the fallback language, so the literals below don't depend on the
        // language in use.
        const std::string text = engine::Localization::InFallback(engine::LocalText(overlay->CurrentText()));
        SCOPED_TRACE("\"" + text + "\" at frame " + std::to_string(frame));
        ASSERT_NE(target, nullptr);
        // Coming into view: only for a ready control.
        auto* control = target->GetComponent<engine::Selectable>();
        ASSERT_NE(control, nullptr);
        // Checked once per prompt, on the first frame its alpha passes 0.05. The plate is checked
        // later, on every frame from 0.99 on.
        if (seen.empty() || seen.back() != text) {
            EXPECT_TRUE(control->IsInteractable()) << target->Path();
            EXPECT_EQ(engine::UI::PointerTargetAt(engine::UI::ScreenCentre(*control)), control)
                << target->Path() << " is covered";
            EXPECT_TRUE(stood) << target->Path() << " is still moving";
            seen.push_back(text);
        }
        if (alpha < 0.99f) continue;
        const RectF plate = overlay->_promptPlate->ScreenRect();
        EXPECT_EQ(Covered(*overlay, plate), std::vector<std::string>{}) << "the prompt's plate covers them";
        // Looked at once, on the first frame of full view. The follower waits a third of a second
        // more before it holds the button, so full health here can't be owed to its block.
        if (text == "Hold to block!" && !blockPromptSeen) {
            blockPromptSeen = true;
            ZanFight* fight = engine::FindComponent<ZanFight>();
            ASSERT_NE(fight, nullptr);
            auto [player, enemy] = fight->Fighters();
            ASSERT_TRUE(player && enemy);
            EXPECT_EQ(player->CurrentHP(), player->MaxHP()) << "the attack to block has hit already";
            EXPECT_TRUE(enemy->AttackingAny()) << "the attack to block is under way";
        }
    }
    EXPECT_EQ(Ftue::State().Value(), FtueState::TutorialComplete) << "the prompts lead to the end";
    if (auto* overlay = engine::FindComponent<ZanTutorialUI>()) {
        EXPECT_EQ(overlay->CurrentText(), "") << "after the tutorial no control waits for a prompt";
    }
    // The exact order matters: a skipped, repeated or extra prompt fails. This also proves that
    // the block prompt came, without which its health check would have been passed over silently.
    EXPECT_EQ(seen, (std::vector<std::string>{"Tap PLAY to begin", "Switch on A", "Now F", "Tap to attack",
                                              "Hold to block!", "Fire your special!", "You won! Tap NEXT",
                                              "Open the Bootcamp", "Pick your monster", "Upgrade it with coins!"}));
}

}  // namespace
}  // namespace zan::testing
