package com.halvorn.halvornnative;

import zan.test.HapticCalls;

// Stand-in for the Android library's screen activity: exactly its contract.
public final class ScreenPropertiesActivity {
    private static final ScreenPropertiesActivity instance = new ScreenPropertiesActivity();

    public static ScreenPropertiesActivity Instance() {
        HapticCalls.record("ScreenPropertiesActivity.Instance");
        return instance;
    }
}
