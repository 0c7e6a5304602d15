#pragma once
// DebugOverlay: the immediate-mode debug UI drawn over everything in a real
// window. Backquote or F1 opens and closes it. While open, pointer and key
// events it uses do not reach the game's input.
//
// Made by the run loop for windowed runs only; one at a time.
#include <memory>

#include "platform/render/RenderContext.h"
#include "platform/render/Window.h"

namespace engine {

class DebugOverlay {
public:
    DebugOverlay(Window& window, RenderContext& context);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
