#include "platform/sdk/SocialSdk.h"

#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdk/SdkSettings.h"

namespace engine {

namespace {
bool initialized = false;
int activations = 0;
std::optional<bool> succeedsOverride;

bool InitSucceeds() {
    if (succeedsOverride) return *succeedsOverride;
    return SdkSettings::Load("Sdk/SocialSdk").Bool("initSucceeds", true);
}
}  // namespace

bool SocialSdk::IsInitialized() { return initialized; }

void SocialSdk::Init(std::function<void()> onInitComplete) {
    Log::Info("Social SDK: initialising");
    auto finish = [cb = std::move(onInitComplete)] {
        initialized = InitSucceeds();
        Log::Info(initialized ? "Social SDK: initialised" : "Social SDK: initialisation failed");
        if (cb) cb();
    };
    if (Engine::Exists()) Engine::Current().NextFrame(std::move(finish));
    else finish();
}

void SocialSdk::ActivateApp() {
    if (!initialized) {
        Log::Warning("Social SDK: app activation before initialisation ignored");
        return;
    }
    ++activations;
    Log::Info("Social SDK: app activation reported");
}

int SocialSdk::ActivationCount() { return activations; }

void SocialSdk::SetInitSucceeds(bool succeeds) { succeedsOverride = succeeds; }

void SocialSdk::Reset() {
    initialized = false;
    activations = 0;
    succeedsOverride.reset();
}

}  // namespace engine
