/*
 * Releases and describes Java global references behind counted handles: AdoptGlobal wraps a
 * reference in one shared Holder, and the last copy to go runs the Holder's destructor.
 */
#include "platform/native/NativeRef.h"

#include "platform/native/JavaRuntime.h"

#if __has_include(<jni.h>)
#include <jni.h>
#define ZAN_HAS_JNI 1
#endif

namespace engine {

NativeRef NativeRef::AdoptGlobal(void* globalRef, std::string description) {
    NativeRef r;
    if (!globalRef) return r;
    r._ref = std::make_shared<Holder>();
    r._ref->ref = globalRef;
    r._ref->description = std::move(description);
    return r;
}

const std::string& NativeRef::Describe() const {
    static const std::string empty = "(null)";
    return _ref ? _ref->description : empty;
}

NativeRef::Holder::~Holder() {
#ifdef ZAN_HAS_JNI
    // Without a JNIEnv from JavaRuntime::Env the reference is left undeleted, so a handle may
    // outlive the runtime.
    if (auto* env = static_cast<JNIEnv*>(JavaRuntime::Env())) env->DeleteGlobalRef(static_cast<jobject>(ref));
#endif
}

}  // namespace engine
