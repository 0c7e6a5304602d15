#pragma once
// Shared set-up for widget tests: a fresh engine, the default 540x960 screen,
// and small builders for canvases and elements. Input goes through the
// engine's Input and the UI's frame hook, as in a real run.
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/Web.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {

class UIFixture : public EngineTest {
protected:
    UIFixture() {
        engine::Screen::Reset();
    }
    ~UIFixture() override {
        engine::Screen::Reset();
        engine::Web::SetOpener({});
    }

    engine::SceneObject& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        auto& o = engine::SceneObject::Create(name);
        o.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
        return o;
    }

    // A fixed-size element whose pivot sits `pos` from its parent's centre
    // (canvas units, y up).
    engine::SceneObject& MakeElement(const std::string& name, engine::SceneObject& parent, engine::Vec2 pos,
                                     engine::Vec2 size) {
        auto& o = engine::SceneObject::Create(name, &parent);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.SetAnchoredPosition(pos);
        rt.SetSizeDelta(size);
        return o;
    }

    engine::Button& MakeButton(const std::string& name, engine::SceneObject& parent, engine::Vec2 pos = {0, 0},
                               engine::Vec2 size = {200, 100}) {
        auto& o = MakeElement(name, parent, pos, size);
        o.AddComponent<engine::UIImage>();
        return o.AddComponent<engine::Button>();
    }

    engine::Input& In() { return Eng().GetInput(); }

    // Screen point of canvas-space point p on a 540x960 screen at scale 1.
    static engine::Vec2 ScreenOf(engine::Vec2 canvasPoint) { return {canvasPoint.x, 960 - canvasPoint.y}; }
    static engine::Vec2 Centre() { return {270, 480}; }

    void PointerDown(engine::Vec2 p) {
        In().PressPointer(p);
        Frames(1);
    }
    void PointerUp(engine::Vec2 p) {
        In().ReleasePointer(p);
        Frames(1);
    }
    void Tap(engine::Vec2 p) {
        PointerDown(p);
        PointerUp(p);
    }
};

// Records a button's events in order while it lives.
struct ButtonRecorder {
    explicit ButtonRecorder(engine::Button& b)
        : pressed(b.Pressed().Add([this] { events += "P"; })),
          released(b.Released().Add([this] { events += "R"; })),
          clicked(b.Clicked().Add([this] { events += "C"; })) {}
    std::string events;
    engine::ScopedConnection pressed, released, clicked;
};

}  // namespace zan::testing
