package zan.test;

// What the stand-ins received, for the tests to read back, and the switch
// that makes the haptic stand-in report a device without haptics.
public final class HapticCalls {
    public static boolean supported = true;
    private static final StringBuilder calls = new StringBuilder();    // since the last reset
    private static final StringBuilder history = new StringBuilder();  // since the runtime started

    public static void record(String call) {
        calls.append(call).append(';');
        history.append(call).append(';');
    }

    // Forgets the calls so far and reports haptics as supported again.
    public static void reset() {
        calls.setLength(0);
        supported = true;
    }

    public static void reportUnsupported() { supported = false; }
    public static String calls() { return calls.toString(); }
    public static String history() { return history.toString(); }
}
