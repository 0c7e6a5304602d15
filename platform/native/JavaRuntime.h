#pragma once
// JavaRuntime: the one Java virtual machine this process talks to.
//
//   - On Android the runtime already exists: the app's JNI_OnLoad hands its
//     JavaVM to AttachAndroid, together with the app's class loader (threads
//     attached from native code only see system classes through FindClass,
//     so lookups go through that loader when one is set).
//   - On desktop (tools, tests) StartEmbedded creates a JVM inside this
//     process on request, with the given class path. A process can hold one
//     JVM only, ever: a second start with another class path is refused.
//
// Calls come from the main thread, which is attached to the VM on first use
// and stays attached. Nothing here throws; failures are logged as warnings
// and answered with false.
#include <string>
#include <vector>

#include "platform/native/NativeRef.h"

namespace engine {

class JavaRuntime {
public:
    // `javaVm` is the runtime's `JavaVM*`.
    static bool AttachAndroid(void* javaVm);
    // Starts an embedded JVM; `options` are extra JVM options ("-Xcheck:jni").
    static bool StartEmbedded(const std::string& classPath, const std::vector<std::string>& options = {});
    static bool Available();
    static bool IsEmbedded();

    // Class lookups go through `loader` (a java.lang.ClassLoader) while it is
    // set; an empty handle goes back to the runtime's own lookup.
    static void SetClassLoader(NativeRef loader);
    static const NativeRef& ClassLoader();

    // For the bridge: the calling thread's `JNIEnv*`, attaching it when
    // needed; null without a runtime.
    static void* Env();
};

}  // namespace engine
