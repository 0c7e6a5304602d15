/*
 * Keeps a window's position, size and fullscreen flag as a small JSON file and turns them back
 * into window settings. Load and Save apply the same range check, so an implausible placement is
 * neither handed out nor written. A failed read ends as a logged warning and an empty result, for
 * which SettingsFor returns the default settings unchanged.
 */
#include "platform/runner/WindowPlacementFile.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Storage.h"

namespace engine {

namespace {
constexpr int MinSide = 200, MaxSide = 10000, MaxOffset = 20000;

// The bounds are inclusive: a width of 200 passes, 199 does not. Offsets may be negative, as on a
// monitor left of the main one, so x = -1920 passes.
bool Plausible(const WindowPlacement& p) {
    return p.width >= MinSide && p.width <= MaxSide && p.height >= MinSide && p.height <= MaxSide &&
           std::abs(p.x) <= MaxOffset && std::abs(p.y) <= MaxOffset;
}
}  // namespace

std::string WindowPlacementFile::Path() { return Storage::PersistentDataPath() + "/" + FileName; }

std::optional<WindowPlacement> WindowPlacementFile::Load() {
    try {
        if (!Storage::FileExists(Path())) return std::nullopt;
        const Json j = ParseJson(Storage::ReadAllText(Path()), Path());
        WindowPlacement p;
        // at() throws when a key is absent, so a file lacking one of these four numbers is
        // rejected whole; only "fullscreen" may be missing and then counts as false.
        p.x = j.at("x").get<int>();
        p.y = j.at("y").get<int>();
        p.width = j.at("width").get<int>();
        p.height = j.at("height").get<int>();
        p.fullscreen = j.value("fullscreen", false);
        if (Plausible(p)) return p;
        Log::Warning(Path() + ": the saved window place is off any screen; using the default");
    } catch (const std::exception& e) {
        Log::Warning(std::string("Cannot read the saved window place, using the default: ") + e.what());
    }
    return std::nullopt;
}

void WindowPlacementFile::Save(const WindowPlacement& p) {
    // Returning here leaves the earlier file in place.
    if (!Plausible(p)) return;
    Json j = {{"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullscreen", p.fullscreen}};
    try {
        Storage::WriteAllText(Path(), DumpCompact(j));
    } catch (const std::exception& e) {
        Log::Warning(std::string("Cannot keep the window place: ") + e.what());
    }
}

WindowSettings WindowPlacementFile::SettingsFor(const std::optional<WindowPlacement>& placement) {
    WindowSettings s;
    if (!placement) return s;
    s.centred = false;
    s.x = placement->x;
    s.y = placement->y;
    s.width = placement->width;
    s.height = placement->height;
    s.fullscreen = placement->fullscreen;
    return s;
}

}  // namespace engine
