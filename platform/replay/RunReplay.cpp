/*
 * Forwards the game's reports to the one connected sink, stamping checks with the engine's frame
 * count, or 0 without an engine.
 */
#include "platform/replay/RunReplay.h"

#include "platform/core/Engine.h"

namespace engine {

namespace {
RunReplay::Sink* gSink = nullptr;
}

void RunReplay::Check(const std::string& name, const std::string& value) {
    if (gSink) gSink->Check(Engine::Exists() ? Engine::Current().FrameCount() : 0, name, value);
}

void RunReplay::KeepRecent() {
    if (gSink) gSink->KeepRecent();
}

bool RunReplay::Replaying() { return gSink && gSink->Replaying(); }

// The sink is not owned; disconnect it before it is destroyed.
void RunReplay::SetSink(Sink* sink) { gSink = sink; }

}  // namespace engine
