#include "platform/native/JavaRuntime.h"

#include "platform/core/Log.h"

#if __has_include(<jni.h>)
#include <jni.h>
#define ZAN_HAS_JNI 1
#endif

#if defined(ZAN_HAS_JNI) && !defined(__ANDROID__)
#include <dlfcn.h>

#include <cstdlib>
#endif

namespace engine {

#ifdef ZAN_HAS_JNI

namespace {

// Plain pointers and flags (no destructors), so handles released while the
// process shuts down still find the VM.
JavaVM* g_vm = nullptr;
bool g_embedded = false;
bool g_startFailed = false;

// Kept on the heap and never freed: statics of other files may release
// handles after this file's statics would have been destroyed.
std::string& EmbeddedClassPath() {
    static auto* path = new std::string;
    return *path;
}
NativeRef& LoaderRef() {
    static auto* loader = new NativeRef;
    return *loader;
}

#ifndef __ANDROID__
using CreateJavaVmFn = jint (*)(JavaVM**, void**, void*);

// The JVM library is opened only when a JVM is wanted, so the desktop game
// runs on machines without a Java runtime.
CreateJavaVmFn LoadCreateJavaVm(std::string& problem) {
    std::vector<std::string> candidates;
#ifdef ZAN_JVM_LIBRARY
    candidates.push_back(ZAN_JVM_LIBRARY);
#endif
    if (const char* home = std::getenv("JAVA_HOME"); home && *home)
        candidates.push_back(std::string(home) + "/lib/server/libjvm.so");
    candidates.push_back("libjvm.so");
    for (const auto& path : candidates) {
        void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!lib) {
            const char* err = dlerror();
            problem = err ? err : ("cannot open " + path);
            continue;
        }
        if (auto fn = reinterpret_cast<CreateJavaVmFn>(dlsym(lib, "JNI_CreateJavaVM"))) return fn;
        problem = path + " has no JNI_CreateJavaVM";
    }
    return nullptr;
}
#endif

}  // namespace

bool JavaRuntime::AttachAndroid(void* javaVm) {
    if (!javaVm) {
        Log::Warning("Java runtime: no VM given to attach");
        return false;
    }
    if (g_vm && g_vm != javaVm) {
        Log::Warning("Java runtime: another VM is already in use");
        return false;
    }
    g_vm = static_cast<JavaVM*>(javaVm);
    return true;
}

bool JavaRuntime::StartEmbedded(const std::string& classPath, const std::vector<std::string>& options) {
    if (g_vm) {
        if (g_embedded && classPath == EmbeddedClassPath()) return true;
        Log::Warning("Java runtime: already running; class path \"" + classPath + "\" not applied");
        return false;
    }
#ifdef __ANDROID__
    (void)options;
    Log::Warning("Java runtime: no embedded VM on Android");
    return false;
#else
    if (g_startFailed) return false;  // a process gets one attempt: the VM cannot be made twice
    std::string problem;
    CreateJavaVmFn create = LoadCreateJavaVm(problem);
    if (!create) {
        g_startFailed = true;
        Log::Warning("Java runtime: cannot load the JVM library: " + problem);
        return false;
    }
    // -Xrs keeps the JVM away from the process's interrupt and quit signals.
    std::vector<std::string> texts{"-Djava.class.path=" + classPath, "-Xrs"};
    texts.insert(texts.end(), options.begin(), options.end());
    std::vector<JavaVMOption> jvmOptions(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        jvmOptions[i].optionString = texts[i].data();
        jvmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(jvmOptions.size());
    args.options = jvmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint result = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK || !vm) {
        g_startFailed = true;
        Log::Warning("Java runtime: JNI_CreateJavaVM failed with code " + std::to_string(result));
        return false;
    }
    g_vm = vm;
    g_embedded = true;
    EmbeddedClassPath() = classPath;
    return true;
#endif
}

bool JavaRuntime::Available() { return g_vm != nullptr; }
bool JavaRuntime::IsEmbedded() { return g_embedded; }

void JavaRuntime::SetClassLoader(NativeRef loader) { LoaderRef() = std::move(loader); }
const NativeRef& JavaRuntime::ClassLoader() { return LoaderRef(); }

void* JavaRuntime::Env() {
    if (!g_vm) return nullptr;
    JNIEnv* env = nullptr;
    jint state = g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_EDETACHED) {
#ifdef __ANDROID__
        if (g_vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
#else
        if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
#endif
    } else if (state != JNI_OK) {
        return nullptr;
    }
    return env;
}

#else  // no JNI headers in this build: every request fails softly

bool JavaRuntime::AttachAndroid(void*) {
    Log::Warning("Java runtime: this build has no Java support");
    return false;
}
bool JavaRuntime::StartEmbedded(const std::string&, const std::vector<std::string>&) {
    Log::Warning("Java runtime: this build has no Java support");
    return false;
}
bool JavaRuntime::Available() { return false; }
bool JavaRuntime::IsEmbedded() { return false; }
void JavaRuntime::SetClassLoader(NativeRef) {}
const NativeRef& JavaRuntime::ClassLoader() {
    static NativeRef none;
    return none;
}
void* JavaRuntime::Env() { return nullptr; }

#endif

}  // namespace engine
