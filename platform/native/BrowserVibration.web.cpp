/*
 * Passes a positive duration to the page's navigator.vibrate and answers false when the call is
 * missing, refused or throws.
 */
#include "platform/native/BrowserVibration.h"

#include <emscripten.h>

namespace engine {

namespace {

EM_JS(int, zan_vibrate, (int ms), {
    if (typeof navigator === "undefined" || typeof navigator.vibrate !== "function") return 0;
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return 0;
    try {
        return navigator.vibrate(ms) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

}  // namespace

// Zero stops here because vibrate(0) would cancel a running buzz.
bool BrowserVibration::Vibrate(int durationMs) { return durationMs > 0 && zan_vibrate(durationMs) != 0; }

}  // namespace engine
