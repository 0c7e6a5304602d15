package com.halvorn.halvornnative;

import zan.test.HapticCalls;

// Stand-in for the Android library's haptic activity: exactly the members of
// the contract, each recording the call it receives.
public final class HapticActivity {
    private static final HapticActivity instance = new HapticActivity();

    public static HapticActivity Instance() {
        HapticCalls.record("HapticActivity.Instance");
        return instance;
    }

    public boolean hapticSupported() {
        HapticCalls.record("hapticSupported");
        return HapticCalls.supported;
    }

    public void vibrate(int durationMs, int amplitude) {
        HapticCalls.record("vibrate(" + durationMs + "," + amplitude + ")");
    }
}
