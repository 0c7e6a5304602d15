/*
 * Keeps the stack of living render contexts and runs the passes of the current frame. Contexts are
 * linked from newest to oldest through `_previous`, with `g_current` at the head. AddPass keeps
 * the passes sorted, so RenderFrame just walks a copy of them, then serves captures and presents.
 * AttachTo has an engine hook call RenderFrame, and Detach takes that hook away.
 */
#include "platform/render/RenderContext.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/render/NullRenderer.h"

namespace engine {

namespace {
RenderContext* g_current = nullptr;
}

// `_previous` must read `g_current` before the body replaces it. Only a reference to the renderer
// is kept, so the renderer has to outlive the context.
RenderContext::RenderContext(Renderer& renderer) : _renderer(renderer), _previous(g_current) { g_current = this; }

RenderContext::~RenderContext() {
    // The hook captures `this`, so it has to go before the object does.
    Detach();
    if (g_current == this) {
        g_current = _previous;
    } else {
        // Destroyed out of order: unlink from the chain of newer contexts.
        for (RenderContext* c = g_current; c; c = c->_previous) {
            if (c->_previous == this) {
                c->_previous = _previous;
                break;
            }
        }
    }
}

RenderContext* RenderContext::Current() { return g_current; }

Renderer& RenderContext::CurrentRenderer() {
    if (g_current) return g_current->_renderer;
    static NullRenderer fallback;
    return fallback;
}

RenderContext::PassId RenderContext::AddPass(int order, std::string name, Pass draw) {
    PassId id = _nextId++;
    PassEntry e{id, order, _seq++, std::move(name), std::move(draw)};
    // The new entry has the highest seq so far, so it lands after those of equal order: adding
    // order 1000 to 0, 1000, 2000 puts it third.
    auto at = std::upper_bound(_passes.begin(), _passes.end(), e, [](const PassEntry& a, const PassEntry& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    _passes.insert(at, std::move(e));
    return id;
}

void RenderContext::RemovePass(PassId id) {
    std::erase_if(_passes, [id](const PassEntry& e) { return e.id == id; });
}

std::vector<std::string> RenderContext::PassNames() const {
    std::vector<std::string> names;
    for (const auto& p : _passes) names.push_back(p.name);
    return names;
}

void RenderContext::RenderFrame() {
    _renderer.SetRenderTarget(nullptr);
    _renderer.Clear(_clearColor);
    // A pass may add or remove passes; draw the list as it was at the start.
    std::vector<PassEntry> passes = _passes;
    // A pass removed during the frame still runs from this copy, so whatever it refers to must
    // last until the frame ends. One added now first draws in the next frame.
    for (const auto& p : passes) {
        // The clip is cleared before each pass so that one left by the pass before cannot cut this
        // one.
        _renderer.SetClipRect(std::nullopt);
        try {
            p.draw(_renderer);
        } catch (const std::exception& e) {
            Log::Error("Render pass \"" + p.name + "\" failed: " + e.what());
        }
        // Checked after a throw as well: the next pass and ReadPixels both count on drawing to the
        // window.
        if (_renderer.RenderTarget()) {
            Log::Error("Render pass \"" + p.name + "\" left a render target set");
            _renderer.SetRenderTarget(nullptr);
        }
    }
    if (!_captures.empty()) {
        Image frame;
        _renderer.ReadPixels(frame);
        // The list is moved out before the calls, so a callback may ask for the next frame without
        // changing the vector being walked.
        auto captures = std::move(_captures);
        _captures.clear();
        for (auto& c : captures) c(frame);
    }
    _renderer.Present();
}

void RenderContext::CaptureNextFrame(std::function<void(const Image&)> fn) { _captures.push_back(std::move(fn)); }

void RenderContext::AttachTo(Engine& engine) {
    // Dropping the old hook first means that attaching twice to one engine does not draw two
    // frames per loop.
    Detach();
    _engine = &engine;
    _hook = engine.AddHook(LoopPhase::Render, [this] { RenderFrame(); });
}

void RenderContext::Detach() {
    // The engine may have gone first (tests make and drop engines freely).
    if (_engine && Engine::Exists() && &Engine::Current() == _engine) _engine->RemoveHook(_hook);
    _engine = nullptr;
    _hook = 0;
}

}  // namespace engine
