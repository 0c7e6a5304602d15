#pragma once
// WindowPlacementFile: the window's place and size between launches, kept as
// "window.json" in the persistent data folder, outside the saved progress
// (a reset of the progress keeps the window where the player put it).
//
// A missing or unreadable file, or values no desktop could show (a size
// below 200 points or above 10000, a position far off any screen), give the
// default: a centred 540x960 window. Reading never throws; a write that fails
// is logged as a warning.
#include <optional>
#include <string>

#include "platform/render/Window.h"

namespace engine {

class WindowPlacementFile {
public:
    static constexpr const char* FileName = "window.json";

    static std::string Path();
    static std::optional<WindowPlacement> Load();
    static void Save(const WindowPlacement& placement);
    // The window settings that put a window back at `placement`.
    static WindowSettings SettingsFor(const std::optional<WindowPlacement>& placement);
};

}  // namespace engine
