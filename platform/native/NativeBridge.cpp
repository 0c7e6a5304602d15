/*
 * Looks up Java classes and calls their methods through JNI, turning failures into a warning and a
 * neutral result. A public method builds a Call, which fetches the thread's environment from
 * JavaRuntime and opens a local frame; it then resolves the method by name and signature, invokes
 * it and asks Failed whether Java threw. That question comes right after the JNI call, since few
 * JNI functions may run while an exception is pending. Objects leave as global references because
 * the frame drops local ones on return. Without JNI headers, stubs answer instead.
 */
#include "platform/native/NativeBridge.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/native/JavaRuntime.h"

#if __has_include(<jni.h>)
#include <jni.h>
#define ZAN_HAS_JNI 1
#endif

namespace engine {

namespace {

void Warn(const std::string& what, const std::string& cause) {
    Log::Warning("Native call failed: " + what + ": " + cause);
}

// ClassLoader.loadClass takes the dotted form, and the warnings use it too: "com/example/Thing"
// becomes "com.example.Thing".
std::string Dotted(std::string name) {
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

}  // namespace

#ifdef ZAN_HAS_JNI

namespace {

// JNI's own FindClass and method signatures need slashes: "com.example.Thing" becomes
// "com/example/Thing".
std::string Slashed(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

JNIEnv* EnvFor(const std::string& what) {
    auto* env = static_cast<JNIEnv*>(JavaRuntime::Env());
    if (!env) Warn(what, "no Java runtime");
    return env;
}

// Local references made by one bridge call are dropped when it returns: the
// main thread stays attached for the whole run, so nothing else would free them.
class LocalFrame {
public:
    // 16 is the number of local references the frame guarantees room for. A failed push leaves an
    // exception pending and no frame, so the destructor must not pop one.
    explicit LocalFrame(JNIEnv* env) : _env(env), _pushed(env->PushLocalFrame(16) == JNI_OK) {}
    ~LocalFrame() {
        if (_pushed) _env->PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame twice.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool Pushed() const { return _pushed; }

private:
    JNIEnv* _env;
    bool _pushed;
};

std::string ToString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // Null means the VM ran out of memory and left an exception pending, which is cleared so that
    // the caller can go on making JNI calls.
    if (!chars) {
        env->ExceptionClear();
        return {};
    }
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

// Clears a pending Java exception and describes it ("java.lang.X: message");
// nothing when none is pending.
std::optional<std::string> TakeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    jthrowable thrown = env->ExceptionOccurred();
    // Must come before the lookups below, which may not run with an exception pending. The local
    // reference in thrown stays valid after the clear.
    env->ExceptionClear();
    std::string text = "a Java exception";
    if (!thrown) return text;
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        // toString is Java code and can throw as well; the general text is kept then.
        if (env->ExceptionCheck()) env->ExceptionClear();
        else if (described) text = ToString(env, described);
    } else {
        // A failed lookup raised an exception of its own, which must not outlive this function.
        env->ExceptionClear();
    }
    return text;
}

// A call in progress: the environment, a local frame, and the member name for warnings.
struct Call {
    // A null env tells the caller to give up; EnvFor has already written the warning by then.
    Call(const std::string& member) : what(member), env(EnvFor(member)) {
        if (env) frame.emplace(env);
        if (frame && !frame->Pushed()) {
            Failed();
            env = nullptr;
        }
    }
    // True (after warning and clearing) when the last JNI call threw.
    bool Failed() {
        if (auto e = TakeException(env)) {
            Warn(what, *e);
            return true;
        }
        return false;
    }
    // Covers a null result that came without an exception. Callers ask Failed first, so one
    // failure gives one warning.
    bool Missing(const void* result, const char* cause) {
        if (result) return false;
        Warn(what, cause);
        return true;
    }

    std::string what;
    JNIEnv* env;
    std::optional<LocalFrame> frame;
};

// The method `name` with `signature` on the object's own class.
jmethodID InstanceMethod(Call& call, jobject object, const std::string& name, const char* signature) {
    jclass cls = call.env->GetObjectClass(object);
    if (call.Missing(cls, "no class")) return nullptr;
    jmethodID method = call.env->GetMethodID(cls, name.c_str(), signature);
    // GetMethodID throws NoSuchMethodError as well as returning null, so Failed normally reports
    // it and the short circuit skips Missing.
    if (call.Failed() || call.Missing(method, "no such method")) return nullptr;
    return method;
}

jmethodID StaticMethod(Call& call, jobject cls, const std::string& name, const std::string& signature) {
    jmethodID method = call.env->GetStaticMethodID(static_cast<jclass>(cls), name.c_str(), signature.c_str());
    if (call.Failed() || call.Missing(method, "no such method")) return nullptr;
    return method;
}

}  // namespace

NativeRef NativeBridge::FindClass(const std::string& name) {
    std::string dotted = Dotted(name);
    Call call("class " + dotted);
    if (!call.env) return {};
    JNIEnv* env = call.env;
    jobject found = nullptr;
    // The loader is an ordinary Java object here, so its loadClass has to be resolved and called
    // like any other method.
    if (const NativeRef& loader = JavaRuntime::ClassLoader()) {
        jclass loaderClass = env->FindClass("java/lang/ClassLoader");
        if (call.Failed() || call.Missing(loaderClass, "no java.lang.ClassLoader")) return {};
        jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        if (call.Failed() || call.Missing(loadClass, "no ClassLoader.loadClass")) return {};
        jstring javaName = env->NewStringUTF(dotted.c_str());
        if (call.Failed()) return {};
        found = env->CallObjectMethod(static_cast<jobject>(loader.Get()), loadClass, javaName);
    } else {
        found = env->FindClass(Slashed(name).c_str());
    }
    // Serves both branches: either lookup signals an unknown class by throwing.
    if (call.Failed() || call.Missing(found, "not found")) return {};
    // The global reference is made while the local frame is still open; found is invalid once call
    // is destroyed.
    return NativeRef::AdoptGlobal(env->NewGlobalRef(found), dotted);
}

NativeRef NativeBridge::CallStaticObject(const NativeRef& cls, const std::string& method, const std::string& returnClass) {
    if (!cls) return {};
    Call call(cls.Describe() + "." + method);
    if (!call.env) return {};
    // The return type is part of the lookup: "com.example.Thing" gives "()Lcom/example/Thing;",
    // and a method declared to return a supertype or subclass is not found.
    jmethodID id = StaticMethod(call, static_cast<jobject>(cls.Get()), method, "()L" + Slashed(returnClass) + ";");
    if (!id) return {};
    jobject result = call.env->CallStaticObjectMethod(static_cast<jclass>(cls.Get()), id);
    // A null object counts as a failure here and is warned about.
    if (call.Failed() || call.Missing(result, "returned null")) return {};
    return NativeRef::AdoptGlobal(call.env->NewGlobalRef(result), Dotted(returnClass));
}

bool NativeBridge::CallBool(const NativeRef& object, const std::string& method) {
    if (!object) return false;
    Call call(object.Describe() + "." + method);
    if (!call.env) return false;
    jmethodID id = InstanceMethod(call, static_cast<jobject>(object.Get()), method, "()Z");
    if (!id) return false;
    jboolean result = call.env->CallBooleanMethod(static_cast<jobject>(object.Get()), id);
    // After an exception the returned value means nothing, so it is read only once this check has
    // passed.
    if (call.Failed()) return false;
    return result == JNI_TRUE;
}

bool NativeBridge::CallVoid(const NativeRef& object, const std::string& method, int first, int second) {
    if (!object) return false;
    Call call(object.Describe() + "." + method);
    if (!call.env) return false;
    jmethodID id = InstanceMethod(call, static_cast<jobject>(object.Get()), method, "(II)V");
    // The signature must match exactly: a Java method taking (long, int) is not found by "(II)V".
    if (!id) return false;
    call.env->CallVoidMethod(static_cast<jobject>(object.Get()), id, static_cast<jint>(first), static_cast<jint>(second));
    return !call.Failed();
}

bool NativeBridge::CallStaticVoid(const NativeRef& cls, const std::string& method) {
    if (!cls) return false;
    Call call(cls.Describe() + "." + method);
    if (!call.env) return false;
    jmethodID id = StaticMethod(call, static_cast<jobject>(cls.Get()), method, "()V");
    if (!id) return false;
    call.env->CallStaticVoidMethod(static_cast<jclass>(cls.Get()), id);
    return !call.Failed();
}

std::string NativeBridge::CallStaticString(const NativeRef& cls, const std::string& method) {
    if (!cls) return {};
    Call call(cls.Describe() + "." + method);
    if (!call.env) return {};
    jmethodID id = StaticMethod(call, static_cast<jobject>(cls.Get()), method, "()Ljava/lang/String;");
    if (!id) return {};
    auto result = static_cast<jstring>(call.env->CallStaticObjectMethod(static_cast<jclass>(cls.Get()), id));
    // A null string is no failure, unlike in CallStaticObject: ToString turns it into empty text
    // without a warning.
    if (call.Failed()) return {};
    std::string text = ToString(call.env, result);
    call.Failed();
    return text;
}

#else  // no JNI headers in this build

// The only stub that warns. It hands out an empty handle, so later calls on it stay quiet, as they
// do in a build with JNI.
NativeRef NativeBridge::FindClass(const std::string& name) {
    Warn("class " + Dotted(name), "this build has no Java support");
    return {};
}
NativeRef NativeBridge::CallStaticObject(const NativeRef&, const std::string&, const std::string&) { return {}; }
bool NativeBridge::CallBool(const NativeRef&, const std::string&) { return false; }
bool NativeBridge::CallVoid(const NativeRef&, const std::string&, int, int) { return false; }
bool NativeBridge::CallStaticVoid(const NativeRef&, const std::string&) { return false; }
std::string NativeBridge::CallStaticString(const NativeRef&, const std::string&) { return {}; }

#endif

}  // namespace engine
