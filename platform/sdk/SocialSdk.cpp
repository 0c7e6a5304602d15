/*
 * Simulates the start-up of a social SDK and counts app activations, per engine. Init reports back
 * on the next frame, or inside the call without an engine. ActivateApp counts only after a
 * successful Init, so callers should wait for the callback and check IsInitialized.
 */
#include "platform/sdk/SocialSdk.h"

#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/EngineScoped.h"
#include "platform/core/Log.h"
#include "platform/sdk/SdkSettings.h"

namespace engine {

namespace {
// One SDK session per engine: a new engine starts uninitialised.
struct State {
    bool initialized = false;
    int activations = 0;
    // Empty lets the settings document decide; once set, it holds for the rest of the engine's
    // life.
    std::optional<bool> succeedsOverride;
};
State& S() { return EngineScoped<State>::Get(); }

bool InitSucceeds() {
    if (S().succeedsOverride) return *S().succeedsOverride;
    return SdkSettings::Load("Sdk/SocialSdk").Bool("initSucceeds", true);
}
}  // namespace

bool SocialSdk::IsInitialized() { return S().initialized; }

void SocialSdk::Init(std::function<void()> onInitComplete) {
    Log::Info("Social SDK: initialising");
    auto finish = [cb = std::move(onInitComplete)] {
        // Decided when this runs, so SetInitSucceeds still counts if called after Init in the same
        // frame. The callback follows on failure too.
        S().initialized = InitSucceeds();
        Log::Info(S().initialized ? "Social SDK: initialised" : "Social SDK: initialisation failed");
        if (cb) cb();
    };
    if (Engine::Exists()) Engine::Current().NextFrame(std::move(finish));
    else finish();
}

void SocialSdk::ActivateApp() {
    if (!S().initialized) {
        Log::Warning("Social SDK: app activation before initialisation ignored");
        return;
    }
    ++S().activations;
    Log::Info("Social SDK: app activation reported");
}

int SocialSdk::ActivationCount() { return S().activations; }

void SocialSdk::SetInitSucceeds(bool succeeds) { S().succeedsOverride = succeeds; }

}  // namespace engine
