/*
 * Answers which platform the code runs on: the kind fixed at compile time by __ANDROID__, unless
 * Set stored an override, which holds until Reset.
 */
#include "platform/native/NativePlatform.h"

#include <optional>

namespace engine {

namespace {
std::optional<NativePlatformKind> g_override;

constexpr NativePlatformKind BuiltFor() {
#ifdef __ANDROID__
    return NativePlatformKind::Android;
#else
    return NativePlatformKind::Desktop;
#endif
}
}  // namespace

NativePlatformKind NativePlatform::Current() { return g_override.value_or(BuiltFor()); }
void NativePlatform::Set(NativePlatformKind kind) { g_override = kind; }
void NativePlatform::Reset() { g_override.reset(); }

}  // namespace engine
