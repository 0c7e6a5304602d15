#pragma once
// NativeBridge: calls into Java classes of the platform (the Android side of
// the studio's native layer) by name.
//
//   FindClass("com.example.Thing")         dotted or slashed name
//   CallStaticObject(cls, "Instance", "com.example.Thing")
//                                          static, no arguments, returns an object
//   CallBool(obj, "isReady")               instance, no arguments, returns boolean
//   CallVoid(obj, "vibrate", 40, 120)      instance, (int, int), returns nothing
//
// Every failure is soft: a missing runtime, class or method, or a Java
// exception (which is cleared) writes one warning, "Native call failed: ..."
// naming the class, member and cause, and the call answers the neutral
// result (an empty handle, false). Empty handles are accepted everywhere and
// answered neutrally without a warning, so a lookup that failed once is
// reported once, not on every later call.
//
// Handles returned here are global references (see NativeRef). Main thread only.
#include <string>

#include "platform/native/NativeRef.h"

namespace engine {

class NativeBridge {
public:
    static NativeRef FindClass(const std::string& name);
    // `returnClass` is the declared result type of the method.
    static NativeRef CallStaticObject(const NativeRef& cls, const std::string& method, const std::string& returnClass);
    static bool CallBool(const NativeRef& object, const std::string& method);
    // True when the call was made and returned normally.
    static bool CallVoid(const NativeRef& object, const std::string& method, int first, int second);

    // Static calls that tools and tests use to talk to helper classes.
    static bool CallStaticVoid(const NativeRef& cls, const std::string& method);
    static std::string CallStaticString(const NativeRef& cls, const std::string& method);
};

}  // namespace engine
