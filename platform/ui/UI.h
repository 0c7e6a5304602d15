#pragma once
// UI: the system over every canvas: drawing, pointer hit-testing, keyboard
// shortcuts and finding buttons by name.
//
// Order: root canvases by sort order (see Canvas.h); inside a canvas,
// depth first in hierarchy order, parents before children. Later elements
// draw on top, and the pointer hits the topmost element first.
//
// Input is handled once per frame, in the engine's Frame phase (after
// OnFrame): the hook is added to the current engine when the first canvas
// is enabled.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Input.h"
#include "platform/render/RenderContext.h"

namespace engine {

class Button;
class Component;
class Canvas;
class Graphic;
class Selectable;
class Text;
class Toggle;

class UI {
public:
    // Draws every shown canvas, bottom first.
    static void Draw(Renderer& renderer);
    // Adds the UI pass to a render context (at RenderOrder::UI).
    static RenderContext::PassId AddRenderPass(RenderContext& context);

    // The topmost pointer target under a screen point (pixels), or null.
    static Graphic* Raycast(Vec2 screenPoint);
    // The component a pointer press at that point would reach: the first
    // live pointer handler on the raycast's hit or its ancestors, or null.
    static Component* PointerTargetAt(Vec2 screenPoint);

    // Shown buttons by object name (active, enabled, on shown canvases),
    // topmost canvas first; an interactable one wins over one that is not.
    static Button* FindButton(const std::string& name);
    static Toggle* FindToggle(const std::string& name);
    static Selectable* FindSelectable(const std::string& name);
    // The interactable selectables of the modal canvas when one is set, else
    // of the topmost shown canvas that has any, in hierarchy order: what the
    // screen in front offers to navigation.
    static std::vector<Selectable*> TopmostSelectables();
    // The centre of an element in screen pixels.
    static Vec2 ScreenCentre(const Selectable& selectable);
    // The texts the next frame draws (shown, with a rectangle, not fully
    // transparent, not empty), bottom first: for checks of what a player
    // sees, not for per-frame work.
    static std::vector<Text*> ShownTexts();

    // Keyboard shortcuts: while `key` is held, the selectable named
    // `name` is pressed; releasing the key releases (and clicks) it. The map
    // (like the modal canvas and the pointer's target) belongs to the current
    // engine: a new engine starts with none.
    static void MapKey(Key key, std::string name);
    static void UnmapKey(Key key);
    static std::vector<std::pair<Key, std::string>> KeyMap();
    // A modal root canvas (a pause menu): while one is set, shortcut keys
    // press only selectables under it, so the screens behind it cannot be
    // worked by keys. The pointer needs no such rule: the modal's backdrop
    // covers what lies behind. Null clears it.
    static void SetModalCanvas(Canvas* canvas);
    static Canvas* ModalCanvas();

    // The component (a PointerHandler) that got the pointer's last press,
    // while the pointer is held; null otherwise or when it hit nothing.
    static Component* PointerTarget();

    // Handles this frame's pointer and shortcut keys. Called by the frame
    // hook; tests may call it directly.
    static void ProcessInput(const Input& input);
    // Adds the frame hook to the current engine if it is not there yet.
    static void EnsureAttached();
};

}  // namespace engine
