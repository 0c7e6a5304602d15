/*
 * Checks how C++ code calls into Java through NativeBridge: what comes back on success, and that a
 * failure gives a neutral result and a warning. The first test needs a process without a Java
 * runtime; the fixture's suite set-up then starts one that the later tests share. Each of those
 * tests looks up the Java probe class, resets it and begins with an empty captured log, so the
 * probe's own call record and the C++ warnings can both be compared exactly.
 */
#include "platform/native/NativeBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/native/JavaRuntime.h"

using engine::JavaRuntime;
using engine::LogCapture;
using engine::LogLevel;
using engine::NativeBridge;
using engine::NativeRef;

namespace {

constexpr const char* Probe = "zan.test.NativeProbe";

// Runs first in this file's order; later tests share the started runtime.
TEST(NativeBridgeWithoutRuntime, EveryCallFailsSoftly) {
    // A runtime started earlier in the same process, as in a repeated run, would make the lookup
    // below succeed.
    if (JavaRuntime::Available()) GTEST_SKIP() << "only meaningful before the runtime starts";
    LogCapture log;
    NativeRef cls = NativeBridge::FindClass(Probe);
    EXPECT_FALSE(cls);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Native call failed: class zan.test.NativeProbe: no Java runtime"));
    // The empty handle is answered neutrally, without more warnings.
    log.Clear();
    EXPECT_FALSE(NativeBridge::CallStaticObject(cls, "Instance", Probe));
    EXPECT_FALSE(NativeBridge::CallBool(cls, "yes"));
    EXPECT_FALSE(NativeBridge::CallVoid(cls, "pair", 1, 2));
    EXPECT_EQ(NativeBridge::CallStaticString(cls, "log"), "");
    EXPECT_TRUE(log.Lines().empty());
}

class NativeBridgeTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. -Xcheck:jni makes the JVM check the JNI calls
    // made to it, and -XX:-UsePerfData keeps it from writing its performance data file.
    static void SetUpTestSuite() {
        ASSERT_STRNE(ZAN_TEST_JAVA_CLASSES, "") << "the Java stand-ins were not compiled (no javac at build time)";
        ASSERT_TRUE(JavaRuntime::StartEmbedded(ZAN_TEST_JAVA_CLASSES, {"-Xcheck:jni", "-XX:-UsePerfData"}));
    }
    // The runtime outlives each test, so the probe's Java state has to be reset here. The log is
    // cleared last because tests assert that it has no lines at all. A failed assertion here keeps
    // the test body from running.
    void SetUp() override {
        _cls = NativeBridge::FindClass(Probe);
        ASSERT_TRUE(_cls);
        ASSERT_TRUE(NativeBridge::CallStaticVoid(_cls, "reset"));
        _log.Clear();
    }
    std::string JavaLog() { return NativeBridge::CallStaticString(_cls, "log"); }
    NativeRef Instance() { return NativeBridge::CallStaticObject(_cls, "Instance", Probe); }

    NativeRef _cls;
    LogCapture _log;
};

TEST_F(NativeBridgeTest, FindsClassesByDottedOrSlashedName) {
    NativeRef slashed = NativeBridge::FindClass("zan/test/NativeProbe");
    ASSERT_TRUE(slashed);
    EXPECT_EQ(slashed.Describe(), Probe);
    EXPECT_EQ(_cls.Describe(), Probe);
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(NativeBridgeTest, CallsReachTheJavaObject) {
    NativeRef probe = Instance();
    ASSERT_TRUE(probe);
    EXPECT_TRUE(NativeBridge::CallBool(probe, "yes"));
    EXPECT_FALSE(NativeBridge::CallBool(probe, "no"));
    EXPECT_TRUE(NativeBridge::CallVoid(probe, "pair", 80, -3));
    // The Java log tells a real false from "no" apart from the neutral false of a failed call, and
    // shows that both ints arrive in order and with their sign.
    EXPECT_EQ(JavaLog(), "Instance;yes;no;pair(80,-3);");
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(NativeBridgeTest, HandlesOutliveTheirCopiesAndCallsDoNotPileUpReferences) {
    // Declared outside the block so that it still holds the object after first, the handle it was
    // copied from, is destroyed.
    NativeRef probe;
    {
        NativeRef first = Instance();
        probe = first;
    }
    // Far more calls than the runtime's local reference capacity: each call
    // frees what it made.
    for (int i = 0; i < 20000; ++i) ASSERT_TRUE(NativeBridge::CallBool(probe, "no") == false);
    EXPECT_TRUE(NativeBridge::CallVoid(probe, "pair", 1, 2));
    EXPECT_TRUE(_log.Lines().empty());
}

// Each failure writes one warning naming the member and the cause, answers
// the neutral result and leaves no exception pending (the next call works).
TEST_F(NativeBridgeTest, FailuresAreClearedWarnedAndNeutral) {
    NativeRef probe = Instance();
    ASSERT_TRUE(probe);
    struct Case {
        const char* name;
        std::function<bool()> call;  // true when the neutral result came back
        const char* warning;
    };
    // Lookups go by name, argument types and return type together: pair without its two ints, or
    // Instance with java.lang.String as its return class, is therefore as missing as absent is.
    const Case cases[] = {
        {"missing class", [] { return !NativeBridge::FindClass("zan.test.Missing"); },
         "Native call failed: class zan.test.Missing: java.lang.NoClassDefFoundError"},
        {"throwing boolean method", [&] { return !NativeBridge::CallBool(probe, "fails"); },
         "zan.test.NativeProbe.fails: java.lang.IllegalStateException: probe failure"},
        {"throwing void method", [&] { return !NativeBridge::CallVoid(probe, "pairFails", 4, 5); },
         "zan.test.NativeProbe.pairFails: java.lang.IllegalArgumentException: bad pair 4,5"},
        {"missing method", [&] { return !NativeBridge::CallBool(probe, "absent"); },
         "zan.test.NativeProbe.absent: java.lang.NoSuchMethodError"},
        {"wrong signature", [&] { return !NativeBridge::CallBool(probe, "pair"); },
         "zan.test.NativeProbe.pair: java.lang.NoSuchMethodError"},
        {"wrong return class", [&] { return !NativeBridge::CallStaticObject(_cls, "Instance", "java.lang.String"); },
         "zan.test.NativeProbe.Instance: java.lang.NoSuchMethodError"},
        {"static method returning null", [&] { return !NativeBridge::CallStaticObject(_cls, "Nothing", Probe); },
         "zan.test.NativeProbe.Nothing: returned null"},
        {"throwing static method", [&] { return !NativeBridge::CallStaticVoid(_cls, "staticFails"); },
         "zan.test.NativeProbe.staticFails: java.lang.UnsupportedOperationException: static failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _log.Clear();
        EXPECT_TRUE(c.call());
        EXPECT_EQ(_log.Texts(LogLevel::Warning).size(), 1u);
        EXPECT_TRUE(_log.Contains(LogLevel::Warning, c.warning)) << (_log.Lines().empty() ? "" : _log.Lines()[0].text);
        EXPECT_TRUE(NativeBridge::CallBool(probe, "yes"));
    }
    EXPECT_EQ(NativeBridge::CallStaticString(_cls, "nullText"), "");
}

TEST_F(NativeBridgeTest, LookupsCanGoThroughAClassLoader) {
    NativeRef loaderClass = NativeBridge::FindClass("java.lang.ClassLoader");
    NativeRef loader = NativeBridge::CallStaticObject(loaderClass, "getSystemClassLoader", "java.lang.ClassLoader");
    ASSERT_TRUE(loader);
    // From here FindClass goes through the loader, which shows in the cause of a miss:
    // ClassNotFoundException instead of the NoClassDefFoundError seen without a loader.
    JavaRuntime::SetClassLoader(loader);
    NativeRef found = NativeBridge::FindClass("zan/test/NativeProbe");
    NativeRef missing = NativeBridge::FindClass("zan.test.Missing");
    // Taken out before the assertions, since a failing ASSERT returns at once and would leave the
    // loader set for later tests.
    JavaRuntime::SetClassLoader({});
    ASSERT_TRUE(found);
    EXPECT_TRUE(NativeBridge::CallStaticObject(found, "Instance", Probe));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(_log.Contains(LogLevel::Warning,
                              "Native call failed: class zan.test.Missing: java.lang.ClassNotFoundException"));
}

TEST_F(NativeBridgeTest, OneRuntimePerProcess) {
    EXPECT_TRUE(JavaRuntime::IsEmbedded());
    // Asking again with the same classes counts as success and logs nothing, while a different
    // class path is refused with a warning.
    EXPECT_TRUE(JavaRuntime::StartEmbedded(ZAN_TEST_JAVA_CLASSES));
    EXPECT_TRUE(_log.Lines().empty());
    EXPECT_FALSE(JavaRuntime::StartEmbedded("/elsewhere"));
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "already running"));
}

}  // namespace
