/*
 * Connects Dear ImGui to the engine's window and renderer for as long as the overlay object lives.
 * Raw SDL events reach the listener, which flips the open state or feeds ImGui, and a late render
 * pass draws the registered panels while the overlay is open. The callbacks capture nothing: they
 * rely on DebugUI's shared state and on the current ImGui context, which is why a second overlay
 * is refused.
 */
#include "platform/debugui/DebugOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/debugui/DebugUI.h"

namespace engine {

struct DebugOverlay::State {
    Window& window;
    RenderContext& context;
    ImGuiContext* imgui = nullptr;
    long listener = 0;
    RenderContext::PassId pass = 0;
};

namespace {
bool IsToggleKey(const SDL_Event& e) {
    // Repeats are ignored, or holding the key down would keep flipping the overlay.
    return e.type == SDL_KEYDOWN && !e.key.repeat &&
           (e.key.keysym.sym == SDLK_BACKQUOTE || e.key.keysym.sym == SDLK_F1);
}

bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP || type == SDL_FINGERMOTION;
}

bool IsKeyEvent(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT; }
}  // namespace

DebugOverlay::DebugOverlay(Window& window, RenderContext& context)
    : _state(std::make_unique<State>(State{window, context})) {
    if (DebugUI::Available()) throw std::logic_error("only one debug overlay at a time");
    auto* sdlWindow = static_cast<SDL_Window*>(window.NativeWindow());
    auto* sdlRenderer = static_cast<SDL_Renderer*>(window.NativeRenderer());
    IMGUI_CHECKVERSION();
    _state->imgui = ImGui::CreateContext();
    ImGui::SetCurrentContext(_state->imgui);
    ImGui::GetIO().IniFilename = nullptr;  // no layout file next to the executable
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(sdlWindow);
    ImGui_ImplSDLRenderer_Init(sdlRenderer);

    _state->listener = window.AddRawEventListener([](const void* raw) {
        const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
        if (IsToggleKey(e)) {
            DebugUI::ToggleOpen();
            return true;
        }
        // Runs even while closed, so ImGui does not miss a key or button release and think it
        // still held on reopening.
        ImGui_ImplSDL2_ProcessEvent(&e);
        if (!DebugUI::IsOpen()) return false;
        const ImGuiIO& io = ImGui::GetIO();
        return (IsPointerEvent(e.type) && io.WantCaptureMouse) || (IsKeyEvent(e.type) && io.WantCaptureKeyboard);
    });
    _state->pass = context.AddPass(RenderOrder::Overlay, "DebugOverlay", [](Renderer& renderer) {
        // Returns before any ImGui frame is begun, so NewFrame and Render stay paired.
        if (!DebugUI::IsOpen()) return;
        renderer.BeforeNativeDrawing();  // the frame so far goes under the overlay
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        DebugUI::DrawPanels([](const std::string& name, const DebugUI::Panel& draw) {
            ImGui::Begin(name.c_str());
            draw();
            ImGui::End();
        });
        ImGui::Render();
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    });
    DebugUI::SetAvailable(true);
}

// The pass and listener go first because they call into the backends. The backends shut down
// before the context, since they keep their data in it.
DebugOverlay::~DebugOverlay() {
    DebugUI::SetAvailable(false);
    _state->context.RemovePass(_state->pass);
    _state->window.RemoveRawEventListener(_state->listener);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(_state->imgui);
}

}  // namespace engine
