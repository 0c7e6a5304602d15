#pragma once
// The Java stand-ins of the Android library, run in an embedded runtime
// started once per test process, and their call recorder.
#include <gtest/gtest.h>

#include <string>

#include "platform/native/JavaRuntime.h"
#include "platform/native/NativeBridge.h"
#include "services/haptics/native/HapticAndroid.h"
#include "tests/support/TestEngine.h"

namespace haptics_test {

class JavaStandIns {
public:
    static bool Start() {
        if (std::string(ZAN_TEST_JAVA_CLASSES).empty()) return false;  // no javac at build time
        return engine::JavaRuntime::StartEmbedded(ZAN_TEST_JAVA_CLASSES, {"-Xcheck:jni", "-XX:-UsePerfData"});
    }
    static void Reset() { engine::NativeBridge::CallStaticVoid(Recorder(), "reset"); }
    static void ReportUnsupported() { engine::NativeBridge::CallStaticVoid(Recorder(), "reportUnsupported"); }
    // "call;call;..." since the last Reset.
    static std::string Calls() { return engine::NativeBridge::CallStaticString(Recorder(), "calls"); }
    // Every call since the runtime started.
    static std::string History() { return engine::NativeBridge::CallStaticString(Recorder(), "history"); }
    static int Count(const std::string& text, const std::string& call) {
        int n = 0;
        for (auto at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) ++n;
        return n;
    }

private:
    static const engine::NativeRef& Recorder() {
        static engine::NativeRef recorder = engine::NativeBridge::FindClass("zan.test.HapticCalls");
        return recorder;
    }
};

// A fresh engine with the stand-ins running and their record cleared. The
// haptic activity object is resolved (once per process) before the record
// is cleared, so what a test reads does not depend on the order of tests.
class JavaHapticsTest : public zan::testing::EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(JavaStandIns::Start()) << "cannot start the Java stand-ins";
        { Halvorn::Native::HapticAndroid resolve(45); }
        JavaStandIns::Reset();
    }
};

}  // namespace haptics_test
