/*
 * Keeps the window's place in a small JSON file and decides when a write is due. Load turns the
 * file into a placement or nullopt, and SettingsFor accepts either, so a bad file costs only the
 * remembered place. The keeper starts from the loaded placement, then takes one Frame call per
 * frame and a Finish call at the end. Both lead to Keep, which skips a placement equal to the
 * loaded one or to the last one handed to Save.
 */
#include "platform/runner/WindowPlacementFile.h"

#include <cstdlib>
#include <limits>

#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Storage.h"

namespace engine {

namespace {
constexpr int MinSide = 200, MaxSide = 10000, MaxOffset = 20000;
constexpr int MaxAsideFiles = 5;

// Load and Save share this test, so Save cannot write a size that Load would later refuse. The
// bounds are inclusive: a width of 200 passes, 199 does not.
bool Plausible(const WindowPlacement& p) {
    return p.width >= MinSide && p.width <= MaxSide && p.height >= MinSide && p.height <= MaxSide &&
           std::abs(p.x) <= MaxOffset && std::abs(p.y) <= MaxOffset;
}

// Moves an unreadable file aside before anything is written over it.
void SetAside(const std::string& path, const std::string& problem) {
    std::string outcome;
    try {
        outcome = "moved it aside to \"" + Storage::MoveAside(path, MaxAsideFiles) + "\"";
    } catch (const StorageError& e) {
        outcome = std::string("could not move it aside (") + e.what() + ")";
    }
    Log::Warning(std::string("Cannot read the saved window place (") + ShortQuote(problem, 300) + "); " + outcome +
                 " and using the default");
}

// The whole number of `field`; nullopt (with a warning naming file and field) otherwise.
std::optional<int> WholeField(const Json& j, const char* field) {
    // The range is tested in the type the number was parsed as, before get<int>, which would
    // narrow a large value without an error. 3000000000 is held as unsigned and exceeds
    // 2147483647, so it is refused; 540.5 is no integer and is refused too.
    const auto it = j.find(field);
    std::string problem;
    if (it == j.end()) {
        problem = "is missing";
    } else if (!it->is_number_integer() ||
               (it->is_number_unsigned() ? it->get<std::uint64_t>() > std::numeric_limits<int>::max()
                                         : it->get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                               it->get<std::int64_t>() > std::numeric_limits<int>::max())) {
        problem = "must be a whole number, got " + ShortQuote(it->dump(), 40);
    } else {
        return it->get<int>();
    }
    Log::Warning(std::string(WindowPlacementFile::FileName) + ": field \"" + field + "\" " + problem +
                 "; using the default window place");
    return std::nullopt;
}
}  // namespace

std::string WindowPlacementFile::Path() { return Storage::PersistentDataPath() + "/" + FileName; }

std::optional<WindowPlacement> WindowPlacementFile::Load() {
    std::string path;
    std::string text;
    try {
        path = Path();
        if (Storage::OddEntryExists(path)) {
            SetAside(path, "it is not a regular file");
            return std::nullopt;
        }
        if (!Storage::FileExists(path)) return std::nullopt;
        text = Storage::ReadAllText(path);
    } catch (const StorageError& e) {
        // An empty path means Path() itself threw, so there is no file to move.
        if (!path.empty()) SetAside(path, e.what());
        return std::nullopt;
    }
    Json j;
    try {
        j = ParseJson(text, FileName);
    } catch (const JsonError& e) {
        SetAside(path, e.what());
        return std::nullopt;
    }
    // Valid JSON of another shape stays in place, unlike text that fails to parse; the next
    // successful Save overwrites it.
    if (!j.is_object()) {
        Log::Warning(std::string(FileName) + " does not hold an object of the window place; using the default");
        return std::nullopt;
    }
    WindowPlacement p;
    // All four are read before the test below, so a file with several bad fields gets a warning
    // for each.
    const auto x = WholeField(j, "x"), y = WholeField(j, "y"), width = WholeField(j, "width"),
               height = WholeField(j, "height");
    if (!x || !y || !width || !height) return std::nullopt;
    p.x = *x;
    p.y = *y;
    p.width = *width;
    p.height = *height;
    // Optional, unlike the four numbers: without it p keeps its initial value, but a wrong type
    // rejects the whole placement.
    if (const auto f = j.find("fullscreen"); f != j.end()) {
        if (!f->is_boolean()) {
            Log::Warning(std::string(FileName) + ": field \"fullscreen\" must be true or false, got " +
                         ShortQuote(f->dump(), 40) + "; using the default window place");
            return std::nullopt;
        }
        p.fullscreen = f->get<bool>();
    }
    if (Plausible(p)) return p;
    Log::Warning(path + ": the saved window place is off any screen; using the default");
    return std::nullopt;
}

bool WindowPlacementFile::Save(const WindowPlacement& p) {
    // Refused before the file is touched, so the last good placement stays on disk.
    if (!Plausible(p)) return false;
    Json j = {{"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullscreen", p.fullscreen}};
    try {
        Storage::WriteAllText(Path(), DumpCompact(j));
        return true;
    } catch (const std::exception& e) {
        Log::Warning(std::string("Cannot keep the window place: ") + e.what());
        return false;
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

// ------------------------------------------------------------------ keeper

bool SamePlacement(const WindowPlacement& a, const WindowPlacement& b) {
    // A field added to WindowPlacement must be compared here too, or the keeper will not notice
    // changes to it.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.fullscreen == b.fullscreen;
}

WindowPlacementKeeper::WindowPlacementKeeper(std::optional<WindowPlacement> saved) : _saved(std::move(saved)) {}

void WindowPlacementKeeper::Frame(const WindowPlacement& now, double realSeconds) {
    // Each difference restarts the wait, so a drag writes nothing while it moves. With the last
    // change seen at 10.0 s, a frame at 10.4 does nothing and one at 10.5 calls Keep.
    if (!_seen || !SamePlacement(now, *_seen)) {
        _seen = now;
        _changedAt = realSeconds;
        return;
    }
    if (realSeconds - _changedAt >= SettleSeconds) Keep(now);
}

void WindowPlacementKeeper::Finish(const WindowPlacement& now) { Keep(now); }

void WindowPlacementKeeper::Keep(const WindowPlacement& now) {
    // Once settled, Frame gets here every frame, and this test stops repeated writes. With no
    // saved placement, the first settled one is written even if the window never moved.
    if (_saved && SamePlacement(now, *_saved)) return;
    // A failed write is not tried every frame: the next change tries again.
    _saved = now;
    if (WindowPlacementFile::Save(now)) ++_writes;
}

}  // namespace engine
