#pragma once
// NativePlatform: which platform's native services this process uses.
// Services that have one implementation per platform (haptics) ask here
// when they pick their default.
//
// The answer is Android in an Android build, Desktop otherwise: the browser
// build counts as Desktop too (there is no Java bridge in a page), and its
// controller rumble also drives a phone's vibrator (ControllerRumble.h). A tool or
// test may pretend to run on another platform with Set (for instance to run
// the Android code against an embedded Java runtime); Reset goes back.
namespace engine {

enum class NativePlatformKind { Desktop, Android };

class NativePlatform {
public:
    static NativePlatformKind Current();
    static void Set(NativePlatformKind kind);
    static void Reset();
};

}  // namespace engine
