#include "platform/ui/UI.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/EngineScoped.h"
#include "platform/core/ObjectNames.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneOrder.h"
#include "platform/core/SceneRevision.h"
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

// True when an object has a Canvas component that is switched off: such a
// canvas hides its subtree.
bool HasDisabledCanvas(const SceneObject& o) {
    bool disabled = false;
    o.ForEachComponent<Canvas>([&](const Canvas& c) { disabled = disabled || !c.Enabled(); });
    return disabled;
}

// Shown objects of a canvas in drawing order. A disabled canvas hides its subtree.
template <class F>
void VisitShown(const SceneObject& o, F& fn) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed() || HasDisabledCanvas(o)) return;
    fn(o);
    for (const auto& child : o.Children()) VisitShown(*child, fn);
}

// The live root canvas an object is shown under, or null when it is not
// shown: inactive, or it or an ancestor up to that canvas is destroyed or
// holds a disabled canvas, or there is no live root canvas above it. The
// same rule as VisitShown from the root canvases, asked from below.
Canvas* ShownUnder(const SceneObject& o) {
    if (!o.ActiveInHierarchy()) return nullptr;
    Canvas* root = nullptr;
    bool hidden = false, rootHidden = true;
    for (const SceneObject* a = &o; a; a = a->Parent()) {
        hidden = hidden || a->IsDestroyed();
        Canvas* first = nullptr;
        a->ForEachComponent<Canvas>([&](Canvas& c) {
            hidden = hidden || !c.Enabled();
            if (!first) first = &c;
        });
        if (first) {
            root = first;
            rootHidden = hidden;
        }
    }
    return root && !rootHidden && root->IsActiveAndEnabled() ? root : nullptr;
}

// Topmost first: the higher canvas, then the earlier in its hierarchy.
bool DrawnAbove(const Canvas& a, const Canvas& b) {
    if (a.SortOrder() != b.SortOrder()) return a.SortOrder() > b.SortOrder();
    return a.Sequence() > b.Sequence();
}

UIDrawArgs ArgsFor(const SceneObject& o, const Canvas& root) {
    UILayout layout = RectTransform::LayoutOf(o);
    return {RectTransform::CanvasToScreen(o, layout.CanvasRect()),
            root.ScaleFactor() * std::abs(layout.toCanvas.scale.y)};
}

PointerHandler* HandlerOf(Component* c) {
    return c ? detail::ComponentCast<PointerHandler>(c) : nullptr;
}

// The first live pointer handler on the hit object or its ancestors.
Component* HandlerFor(const Graphic* hit) {
    if (!hit) return nullptr;
    // Walking up lets a press on a label inside a button reach the button. Handlers that are
    // disabled are passed over in favour of one further up.
    for (const SceneObject* o = &hit->Object(); o; o = o->Parent())
        for (const auto& c : o->Components())
            if (c->IsActiveAndEnabled() && !c->IsDestroyed() && HandlerOf(c.get())) return c.get();
    return nullptr;
}

Canvas* RootOf(const Component* c) {
    Canvas* canvas = c ? RectTransform::CanvasOf(c->Object()) : nullptr;
    return canvas ? canvas->RootCanvas() : nullptr;
}

// The shown T on an object named `name`, topmost canvas first, in hierarchy
// order within a canvas; an interactable one wins over one that is not.
// Found through the name index, not by walking the canvases.
template <class T>
T* SearchShown(const std::string& name) {
    struct Candidate {
        SceneObject* object;
        Canvas* root;
    };
    std::vector<Candidate> candidates;
    for (SceneObject* o : ObjectNames::Named(name))
        if (Canvas* root = ShownUnder(*o)) candidates.push_back({o, root});
    if (candidates.size() > 1)
        std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            if (a.root != b.root) return DrawnAbove(*a.root, *b.root);
            return HierarchyBefore(*a.object, *b.object);
        });
    T* firstActive = nullptr;
    for (const Candidate& c : candidates) {
        T* found = nullptr;
        c.object->template ForEachComponent<T>([&](T& t) {
            if (found || !t.IsActiveAndEnabled()) return;
            if (t.IsInteractable()) found = &t;
            else if (!firstActive) firstActive = &t;
        });
        if (found) return found;
    }
    return firstActive;
}

// What SearchShown found, kept while the scene does not change (SceneRevision).
template <class T>
T* FindShown(const std::string& name) {
    struct Found {
        std::uint64_t revision = 0;
        Ref<T> result;
    };
    thread_local std::unordered_map<std::string, Found> found;
    const std::uint64_t now = SceneRevision::Current();
    auto [it, inserted] = found.try_emplace(name);
    if (inserted && found.size() > 4096) {
        // Names asked once (made up at run time) do not pile up.
        found.clear();
        it = found.try_emplace(name).first;
    }
    if (it->second.revision != now) {
        it->second.result = SearchShown<T>(name);
        it->second.revision = now;
    }
    return it->second.result.Get();
}

// The shown UI in drawing order, per live root canvas (bottom first): its
// shown objects and their graphics, in hierarchy order. Made again after a
// change to the scene (SceneRevision); shared, so a pass that changes the
// scene while it goes through the list keeps the list it started with.
struct ShownCanvas {
    Canvas* canvas;
    std::vector<const SceneObject*> objects;
    std::vector<std::pair<std::size_t, Graphic*>> graphics;  // (index in objects, graphic)
};
struct ShownUI {
    std::uint64_t revision = 0;
    std::vector<ShownCanvas> canvases;
};

std::shared_ptr<const ShownUI> Shown() {
    thread_local std::shared_ptr<const ShownUI> shown;
    const std::uint64_t now = SceneRevision::Current();
    if (shown && shown->revision == now) return shown;
    auto made = std::make_shared<ShownUI>();
    made->revision = now;
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        ShownCanvas& c = made->canvases.emplace_back(ShownCanvas{canvas, {}, {}});
        auto collect = [&](const SceneObject& o) {
            const std::size_t index = c.objects.size();
            c.objects.push_back(&o);
            o.ForEachComponent<Graphic>([&](Graphic& g) { c.graphics.emplace_back(index, &g); });
        };
        VisitShown(canvas->Object(), collect);
    }
    shown = made;
    return shown;
}

// The interactable selectables of the shown objects of one subtree, in hierarchy order.
std::vector<Selectable*> InteractableUnder(const SceneObject& top) {
    std::vector<Selectable*> found;
    auto visit = [&](const SceneObject& o) {
        o.ForEachComponent<Selectable>([&](Selectable& s) {
            if (s.IsInteractable()) found.push_back(&s);
        });
    };
    VisitShown(top, visit);
    return found;
}

std::vector<Selectable*> SearchTopmostSelectables() {
    if (Canvas* modal = S().modal.Get()) return InteractableUnder(modal->Object());
    // Canvases from the top down, each walked only if the ones above offer nothing.
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        std::vector<Selectable*> found = InteractableUnder((*c)->Object());
        if (!found.empty()) return found;
    }
    return {};
}

}  // namespace

void UI::Draw(Renderer& renderer) {
    const auto shown = Shown();
    for (const ShownCanvas& c : shown->canvases) {
        std::size_t i = 0;
        while (i < c.graphics.size()) {
            const std::size_t object = c.graphics[i].first;
            std::size_t end = i;
            while (end < c.graphics.size() && c.graphics[end].first == object) ++end;
            UIDrawArgs args = ArgsFor(*c.objects[object], *c.canvas);
            if (args.screenRect.w > 0 && args.screenRect.h > 0)
                for (std::size_t g = i; g < end; ++g)
                    if (c.graphics[g].second->IsActiveAndEnabled()) c.graphics[g].second->Draw(renderer, args);
            i = end;
        }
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
    const auto shown = Shown();
    for (auto c = shown->canvases.rbegin(); c != shown->canvases.rend(); ++c)
        for (auto g = c->graphics.rbegin(); g != c->graphics.rend(); ++g) {
            Graphic* graphic = g->second;
            if (graphic->RaycastTarget() && graphic->IsActiveAndEnabled() && graphic->ScreenRect().Contains(p))
                return graphic;
        }
    return nullptr;
}

Component* UI::PointerTargetAt(Vec2 p) { return HandlerFor(Raycast(p)); }

Button* UI::FindButton(const std::string& name) { return FindShown<Button>(name); }
Toggle* UI::FindToggle(const std::string& name) { return FindShown<Toggle>(name); }
Selectable* UI::FindSelectable(const std::string& name) { return FindShown<Selectable>(name); }

std::vector<Selectable*> UI::TopmostSelectables() {
    struct Found {
        std::uint64_t revision = 0;
        std::vector<Ref<Selectable>> selectables;
    };
    thread_local Found found;
    if (found.revision != SceneRevision::Current()) {
        found.selectables.clear();
        for (Selectable* s : SearchTopmostSelectables()) found.selectables.emplace_back(s);
        found.revision = SceneRevision::Current();
    }
    std::vector<Selectable*> out;
    out.reserve(found.selectables.size());
    for (const auto& s : found.selectables)
        if (Selectable* live = s.Get()) out.push_back(live);
    return out;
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

    if (!input.AnyKeyChanged()) return;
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

void UI::SetModalCanvas(Canvas* canvas) {
    if (S().modal.Get() == canvas) return;
    S().modal = canvas;
    SceneRevision::Bump();
}
Canvas* UI::ModalCanvas() { return S().modal.Get(); }

void UI::EnsureAttached() {
    if (!Engine::Exists() || S().attached) return;
    S().attached = true;
    Engine::Current().AddHook(LoopPhase::Frame, [] { UI::ProcessInput(Engine::Current().GetInput()); });
}

}  // namespace engine
