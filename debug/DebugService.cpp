/*
 * Polls a fixed key table once per frame and pushes the matching operation through Emit to the
 * subscribers of debugStream. KeyOperation only reads input; what the service does itself, and the
 * dropping of None, sits in Emit, so a direct call to Emit behaves just like a key press.
 */
#include "debug/DebugService.h"

#include <array>
#include <utility>

#include "framework/saved/SavedValue.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/io/Application.h"

using engine::Key;
using DebugOp = DebugService::DebugOp;

namespace {

// In polling order: only the first key that went down counts.
constexpr std::array<std::pair<Key, DebugOp>, 7> DebugKeyTable{{
    {Key::R, DebugOp::Reload},
    {Key::N, DebugOp::NextLevel},
    {Key::P, DebugOp::PreviousLevel},
    {Key::C, DebugOp::SmallCash},
    {Key::B, DebugOp::BigCash},
    {Key::V, DebugOp::CompleteLevel},
    {Key::J, DebugOp::Reset},
}};

}  // namespace

DebugService::DebugService() : debugStream(_stream.AsObservable()) {
    if (!engine::Engine::Exists()) return;
    // The lambda holds `this`. _polling is the last member declared, so it is destroyed before the
    // stream that Emit uses.
    _polling = engine::Observable<long>::EveryFrame().Subscribe([this](const long&) { Emit(KeyOperation()); });
}

DebugOp DebugService::KeyOperation() {
    // In a player's run these keys are the player's (they may be bound to play).
    if (!engine::Engine::Exists() || !engine::Application::DeveloperRun()) return DebugOp::None;
    const engine::Input& input = engine::Engine::Current().GetInput();
    // With R and J going down in the same frame, R matches first: Reload is returned and nothing
    // is deleted.
    for (const auto& [key, op] : DebugKeyTable)
        if (input.GetKeyDown(key)) return op;
    return DebugOp::None;
}

void DebugService::Emit(DebugOp op) {
    if (op == DebugOp::None) return;
    if (op == DebugOp::Reset) SavedValue<>::Reset();
    _stream.OnNext(op);
}

const char* DebugOpName(DebugOp op) {
    switch (op) {
        case DebugOp::None: return "None";
        case DebugOp::Reload: return "Reload";
        case DebugOp::NextLevel: return "NextLevel";
        case DebugOp::PreviousLevel: return "PreviousLevel";
        case DebugOp::SmallCash: return "SmallCash";
        case DebugOp::BigCash: return "BigCash";
        case DebugOp::CompleteLevel: return "CompleteLevel";
        case DebugOp::Reset: return "Reset";
    }
    // Reached only by a value outside the enum, such as a cast 8.
    return "Unknown";
}
