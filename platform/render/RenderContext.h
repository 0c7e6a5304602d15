#pragma once
// RenderContext: the access point through which modules find the current
// renderer, and the ordered list of render passes that make one frame.
//
// Whoever makes the renderer (the run loop, a test, a benchmark) makes one
// RenderContext over it; while it lives it is RenderContext::Current().
// Modules add passes to it: the world pass (platform/graphics) at
// RenderOrder::World, UI canvases at RenderOrder::UI, the debug overlay at
// RenderOrder::Overlay. AttachTo(engine) draws a frame in the engine's Render
// phase of every frame.
//
// A frame (RenderFrame): clear to the clear colour, passes by ascending order
// (same order: in the order added), pending captures get the finished frame,
// present. A pass that throws is logged as an error and the frame goes on.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace RenderOrder {
constexpr int World = 0;
constexpr int UI = 1000;
constexpr int Overlay = 2000;
}  // namespace RenderOrder

class RenderContext {
public:
    using PassId = long;
    using Pass = std::function<void(Renderer&)>;

    explicit RenderContext(Renderer& renderer);  // becomes Current()
    ~RenderContext();                            // detaches; the previous context becomes current again
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // The newest living context, or null.
    static RenderContext* Current();
    // The current context's renderer; without one, a shared null renderer, so
    // callers that only measure or make textures work in any run.
    static Renderer& CurrentRenderer();

    Renderer& GetRenderer() const { return _renderer; }

    PassId AddPass(int order, std::string name, Pass draw);
    void RemovePass(PassId id);  // unknown or removed ids are ignored
    std::vector<std::string> PassNames() const;  // in drawing order

    Color ClearColor() const { return _clearColor; }
    void SetClearColor(Color c) { _clearColor = c; }

    // Draws and presents one frame.
    void RenderFrame();
    // `fn` gets the pixels of the next frame drawn, right before it is
    // presented. On the null backend it gets an empty image.
    void CaptureNextFrame(std::function<void(const Image&)> fn);

    // Renders a frame in `engine`'s Render phase until Detach or destruction.
    void AttachTo(Engine& engine);
    void Detach();

private:
    struct PassEntry {
        PassId id;
        int order;
        long seq;
        std::string name;
        Pass draw;
    };

    Renderer& _renderer;
    Color _clearColor = Color::Black();
    std::vector<PassEntry> _passes;
    PassId _nextId = 1;
    long _seq = 0;
    std::vector<std::function<void(const Image&)>> _captures;
    Engine* _engine = nullptr;
    Engine::HookId _hook = 0;
    RenderContext* _previous = nullptr;
};

}  // namespace engine
