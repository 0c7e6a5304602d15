#include "platform/ui/UI.h"

#include <cmath>
#include <map>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/EngineScoped.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFocus.h"

namespace engine {

namespace {

// What the UI holds for one run: it lives with its engine, so a new engine
// starts with no key map, no modal canvas and nothing pressed.
struct RunState {
    bool attached = false;         // the frame hook is in this engine
    Ref<Component> pointerTarget;  // the handler that got the last pointer down
    std::map<Key, std::string> keyMap;
    Ref<Canvas> modal;  // while set, shortcut keys reach only selectables under it
    std::map<Key, Ref<Selectable>> keyPressed;
};
RunState& S() { return EngineScoped<RunState>::Get(); }

// Shown objects of a canvas in drawing order. A disabled canvas hides its subtree.
template <class F>
void VisitShown(const SceneObject& o, F& fn) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
    // Called for every object of every canvas by each lookup: no list built.
    for (const auto& component : o.Components())
        if (auto* c = dynamic_cast<const Canvas*>(component.get()); c && !c->Enabled()) return;
    fn(o);
    for (const auto& child : o.Children()) VisitShown(*child, fn);
}

UIDrawArgs ArgsFor(const SceneObject& o, const Canvas& root) {
    UILayout layout = RectTransform::LayoutOf(o);
    return {RectTransform::CanvasToScreen(o, layout.CanvasRect()),
            root.ScaleFactor() * std::abs(layout.toCanvas.scale.y)};
}

PointerHandler* HandlerOf(Component* c) {
    return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// The first live pointer handler on the hit object or its ancestors.
Component* HandlerFor(const Graphic* hit) {
    if (!hit) return nullptr;
    for (const SceneObject* o = &hit->Object(); o; o = o->Parent())
        for (const auto& c : o->Components())
            if (c->IsActiveAndEnabled() && !c->IsDestroyed() && HandlerOf(c.get())) return c.get();
    return nullptr;
}

Canvas* RootOf(const Component* c) {
    Canvas* canvas = c ? RectTransform::CanvasOf(c->Object()) : nullptr;
    return canvas ? canvas->RootCanvas() : nullptr;
}

template <class T>
T* FindShown(const std::string& name) {
    auto canvases = Canvas::RootCanvasesInOrder();
    T* firstActive = nullptr;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        T* found = nullptr;
        auto visit = [&](const SceneObject& o) {
            if (found || o.Name() != name) return;
            for (T* t : o.GetComponents<T>()) {
                if (!t->IsActiveAndEnabled()) continue;
                if (t->IsInteractable()) {
                    found = t;
                    return;
                }
                if (!firstActive) firstActive = t;
            }
        };
        VisitShown((*it)->Object(), visit);
        if (found) return found;
    }
    return firstActive;
}

}  // namespace

void UI::Draw(Renderer& renderer) {
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        auto draw = [&](const SceneObject& o) {
            auto graphics = o.GetComponents<Graphic>();
            if (graphics.empty()) return;
            UIDrawArgs args = ArgsFor(o, *canvas);
            if (args.screenRect.w <= 0 || args.screenRect.h <= 0) return;
            for (Graphic* g : graphics)
                if (g->IsActiveAndEnabled()) g->Draw(renderer, args);
        };
        VisitShown(canvas->Object(), draw);
    }
    UIFocus::Draw(renderer);
}

std::vector<Text*> UI::ShownTexts() {
    std::vector<Text*> out;
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        auto collect = [&](const SceneObject& o) {
            UIDrawArgs args = ArgsFor(o, *canvas);
            if (args.screenRect.w <= 0 || args.screenRect.h <= 0) return;
            for (Text* t : o.GetComponents<Text>())
                if (t->IsActiveAndEnabled() && t->DrawColor().a > 0 && !t->ShownText().empty()) out.push_back(t);
        };
        VisitShown(canvas->Object(), collect);
    }
    return out;
}

RenderContext::PassId UI::AddRenderPass(RenderContext& context) {
    return context.AddPass(RenderOrder::UI, "UI", [](Renderer& r) { UI::Draw(r); });
}

Graphic* UI::Raycast(Vec2 p) {
    auto canvases = Canvas::RootCanvasesInOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<Graphic*> targets;
        auto collect = [&](const SceneObject& o) {
            for (Graphic* g : o.GetComponents<Graphic>())
                if (g->RaycastTarget() && g->IsActiveAndEnabled()) targets.push_back(g);
        };
        VisitShown((*it)->Object(), collect);
        for (auto g = targets.rbegin(); g != targets.rend(); ++g)
            if ((*g)->ScreenRect().Contains(p)) return *g;
    }
    return nullptr;
}

Component* UI::PointerTargetAt(Vec2 p) { return HandlerFor(Raycast(p)); }

Button* UI::FindButton(const std::string& name) { return FindShown<Button>(name); }
Toggle* UI::FindToggle(const std::string& name) { return FindShown<Toggle>(name); }
Selectable* UI::FindSelectable(const std::string& name) { return FindShown<Selectable>(name); }

std::vector<Selectable*> UI::TopmostSelectables() {
    if (Canvas* modal = S().modal.Get()) {
        std::vector<Selectable*> found;
        auto visit = [&](const SceneObject& o) {
            for (Selectable* s : o.GetComponents<Selectable>())
                if (s->IsInteractable()) found.push_back(s);
        };
        VisitShown(modal->Object(), visit);
        return found;
    }
    auto canvases = Canvas::RootCanvasesInOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<Selectable*> found;
        auto visit = [&](const SceneObject& o) {
            for (Selectable* s : o.GetComponents<Selectable>())
                if (s->IsInteractable()) found.push_back(s);
        };
        VisitShown((*it)->Object(), visit);
        if (!found.empty()) return found;
    }
    return {};
}

Vec2 UI::ScreenCentre(const Selectable& s) {
    RectF r = RectTransform::CanvasToScreen(s.Object(), RectTransform::LayoutOf(s.Object()).CanvasRect());
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void UI::MapKey(Key key, std::string name) { S().keyMap[key] = std::move(name); }
void UI::UnmapKey(Key key) { S().keyMap.erase(key); }

std::vector<std::pair<Key, std::string>> UI::KeyMap() {
    const auto& keyMap = S().keyMap;
    return {keyMap.begin(), keyMap.end()};
}

Component* UI::PointerTarget() { return S().pointerTarget.Get(); }

void UI::ProcessInput(const Input& input) {
    RunState& state = S();
    Vec2 pos = input.PointerPosition();
    if (input.PointerPressed()) {
        state.pointerTarget.Reset();
        Component* target = PointerTargetAt(pos);
        if (target) {
            state.pointerTarget = target;
            HandlerOf(target)->OnPointerDown({pos, RootOf(target)});
        }
    }
    if (input.PointerReleased()) {
        if (Component* target = state.pointerTarget.Get()) {
            state.pointerTarget.Reset();
            PointerEvent ev{pos, RootOf(target)};
            HandlerOf(target)->OnPointerUp(ev);
            if (PointerTargetAt(pos) == target) HandlerOf(target)->OnPointerClick(ev);
        }
    }

    auto keys = state.keyMap;  // a handler may change the map
    for (const auto& [key, name] : keys) {
        if (input.GetKeyDown(key)) {
            Selectable* s = FindSelectable(name);
            if (s && state.modal && RootOf(s) != state.modal.Get()) s = nullptr;
            if (s && s->IsInteractable()) {
                s->Press();
                state.keyPressed[key] = s;
            }
        }
        if (input.GetKeyUp(key)) {
            auto it = state.keyPressed.find(key);
            if (it != state.keyPressed.end()) {
                Ref<Selectable> s = it->second;
                state.keyPressed.erase(it);
                if (s) s->Release(true);
            }
        }
    }
}

void UI::SetModalCanvas(Canvas* canvas) { S().modal = canvas; }
Canvas* UI::ModalCanvas() { return S().modal.Get(); }

void UI::EnsureAttached() {
    if (!Engine::Exists() || S().attached) return;
    S().attached = true;
    Engine::Current().AddHook(LoopPhase::Frame, [] { UI::ProcessInput(Engine::Current().GetInput()); });
}

}  // namespace engine
