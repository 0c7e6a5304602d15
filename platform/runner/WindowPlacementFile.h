#pragma once
// WindowPlacementFile: the window's place and size between launches, kept as
// "window.json" in the persistent data folder, outside the saved progress
// (a reset of the progress keeps the window where the player put it).
//
// A missing file, one that is not a place (a field missing or of the wrong
// type: the warning names the file and the field), or values no desktop
// could show (a size below 200 points or above 10000, a position far off any
// screen), give the default: a centred 540x960 window. A file that cannot be
// read at all (or is not JSON, or no regular file) is first moved aside to
// "window.json.corrupt" (then ".2", ...): the next write starts a new one,
// with the usual permissions. Reading never throws; a write that fails is
// logged as a warning.
//
// WindowPlacementKeeper writes the file when the window's place or size
// settles (unchanged for SettleSeconds after a change), not only at the end
// of the run, so a crash keeps what the player chose.
#include <optional>
#include <string>

#include "platform/render/Window.h"

namespace engine {

class WindowPlacementFile {
public:
    static constexpr const char* FileName = "window.json";

    static std::string Path();
    static std::optional<WindowPlacement> Load();
    // False when the placement is implausible or the write failed (logged).
    static bool Save(const WindowPlacement& placement);
    // The window settings that put a window back at `placement`.
    static WindowSettings SettingsFor(const std::optional<WindowPlacement>& placement);
};

bool SamePlacement(const WindowPlacement& a, const WindowPlacement& b);

class WindowPlacementKeeper {
public:
    static constexpr double SettleSeconds = 0.5;

    // `saved`: what the file held at start (nothing is written while the
    // window stays there).
    explicit WindowPlacementKeeper(std::optional<WindowPlacement> saved);
    // Every frame, with the window's placement and the real clock.
    void Frame(const WindowPlacement& now, double realSeconds);
    // At the end of the run: the last placement, settled or not.
    void Finish(const WindowPlacement& now);
    int Writes() const { return _writes; }

private:
    void Keep(const WindowPlacement& now);

    std::optional<WindowPlacement> _saved;  // what the file holds (or was last asked to)
    std::optional<WindowPlacement> _seen;   // the placement of the last frame
    double _changedAt = 0;
    int _writes = 0;
};

}  // namespace engine
