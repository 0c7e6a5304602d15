/*
 * Turns a Replay into JSON text and back, and loads or saves that text as a file. ToText and
 * WriteEvent write the layout that Parse and ReadEvent read, so a change to one side needs the
 * same change on the other. Parse passes its values through a Reader, which checks type and range
 * and throws a ReplayError naming the origin and the field. Frames are held as runs of equal tick
 * counts; AddFrame builds them, FrameTicks expands them, and FrameCount gives Parse the upper
 * limit for the frames of checks.
 */
#include "platform/replay/Replay.h"

#include <algorithm>
#include <limits>
#include <cstdint>

#include "platform/io/Json.h"
#include "platform/io/Storage.h"

// The document:
//   {"zanReplay": 1, "version": "0.1.0", "build": 18, "content": "<sha-256>",
//    "seed": 1, "options": ["--skip-splash"],
//    "startFiles": {"save3/money": "200"},
//    "frames": [[1, 5400], [2, 1]],
//    "events": [[12, "w", "key-down", "Space"], [30, "p", "pointer-down", 270, 480],
//               [31, "w", "focus", 0], [1, "w", "screen", 540, 960],
//               [40, "r", "option", "Give coins", 0], [2, "p", "line", "tap PlayButton"]],
//    "checks": [[200, "coins", "486"]],
//    "quit": false, "endsAfterTeardown": true, "endFiles": {"save3/money": "486"}}
// Phases: "w" between frames, "p" at the frame's start (input sources), "r"
// while drawing. Event kinds: key-down, key-up (a key name), pointer-move,
// pointer-down, pointer-up (x, y), focus (0 or 1), screen (width, height),
// option (name, value), line (text).

namespace engine {

namespace {

// One row ties an event kind to its name in the document. Writing and reading both search the same
// table, so the two directions cannot drift apart.
struct KindName {
    ReplayEvent::Kind kind;
    const char* name;
};
constexpr KindName kKinds[] = {
    {ReplayEvent::Kind::KeyDown, "key-down"},         {ReplayEvent::Kind::KeyUp, "key-up"},
    {ReplayEvent::Kind::PointerMove, "pointer-move"}, {ReplayEvent::Kind::PointerDown, "pointer-down"},
    {ReplayEvent::Kind::PointerUp, "pointer-up"},     {ReplayEvent::Kind::Focus, "focus"},
    {ReplayEvent::Kind::Screen, "screen"},            {ReplayEvent::Kind::Option, "option"},
    {ReplayEvent::Kind::Line, "line"},
};

// The letters must stay those that ReadEvent compares against.
const char* PhaseName(ReplayPhase phase) {
    switch (phase) {
        case ReplayPhase::BetweenFrames: return "w";
        case ReplayPhase::Poll: return "p";
        case ReplayPhase::Render: return "r";
    }
    return "w";
}

// A kind without a row in kKinds would be written as "?", which ReadEvent refuses. A new kind
// therefore needs a row there as well as a case in both switches.
const char* KindNameOf(ReplayEvent::Kind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k.name;
    return "?";
}

// Reads the document with errors naming the field.
class Reader {
public:
    explicit Reader(std::string origin) : _origin(std::move(origin)) {}

    // Throws in every case, so the code after a failed check can rely on the check having passed.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw ReplayError(_origin + ": " + field + ": " + problem);
    }
    // The reference points into `doc`, which must outlive its use.
    const Json& Member(const Json& doc, const char* name) const {
        auto it = doc.find(name);
        if (it == doc.end()) Fail(name, "missing");
        return *it;
    }
    std::string Text(const Json& v, const std::string& field) const {
        if (!v.is_string()) Fail(field, "not a string");
        return v.get<std::string>();
    }
    // Returns a whole number from low to high, both included. An unsigned value is first cut to
    // high + 1, because one too large for long long could otherwise turn negative in the cast.
    // With high 1, the value 18446744073709551615 becomes 2 and fails as out of range. This relies
    // on `high` being non-negative and below the long long maximum, as it is for the callers here.
    long long Whole(const Json& v, const std::string& field, long long low, long long high) const {
        if (!v.is_number_integer() && !v.is_number_unsigned()) Fail(field, "not a whole number");
        long long n = v.is_number_unsigned() ? static_cast<long long>(std::min<std::uint64_t>(
                                                   v.get<std::uint64_t>(), static_cast<std::uint64_t>(high) + 1))
                                             : v.get<long long>();
        if (n < low || n > high) Fail(field, "out of range");
        return n;
    }
    float Number(const Json& v, const std::string& field) const {
        if (!v.is_number()) Fail(field, "not a number");
        const double d = v.get<double>();
        // The range is tested in negated form so that a NaN, for which both comparisons are false,
        // fails too. The limits themselves are refused.
        if (!(d > -1e7 && d < 1e7)) Fail(field, "out of range");
        return static_cast<float>(d);
    }
    ReplayFiles Files(const Json& v, const std::string& field) const {
        if (!v.is_object()) Fail(field, "not an object of file texts");
        ReplayFiles files;
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string& path = it.key();
            // The two dots are refused wherever they stand, so a file name such as "a..b" fails as
            // well.
            if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos)
                Fail(field + "." + path, "not a path inside the data folder");
            files[path] = Text(it.value(), field + "." + path);
        }
        return files;
    }
    const std::string& Origin() const { return _origin; }

private:
    std::string _origin;
};

// The largest frame number or run length read: 2^40, or what a long holds
// where it is narrower (the browser build's 32 bits).
constexpr long long MaxFrames = std::min<long long>(1LL << 40, std::numeric_limits<long>::max());

// Calls nest to name inner entries: At(At("frames", 3), 1) gives "frames[3][1]".
std::string At(const std::string& field, std::size_t i) { return field + "[" + std::to_string(i) + "]"; }

// Reads the three entries common to all events, then the values that the kind calls for. Members
// that the kind does not use stay as ReplayEvent initialises them.
ReplayEvent ReadEvent(const Reader& r, const Json& e, const std::string& field) {
    if (!e.is_array() || e.size() < 3) r.Fail(field, "not an event [frame, phase, kind, ...]");
    ReplayEvent ev;
    // Event frames count from 1. MaxFrames never exceeds what a long holds, so the cast keeps the
    // value even where long has 32 bits.
    ev.frame = static_cast<long>(r.Whole(e[0], At(field, 0), 1, MaxFrames));
    const std::string phase = r.Text(e[1], At(field, 1));
    if (phase == "w") ev.phase = ReplayPhase::BetweenFrames;
    else if (phase == "p") ev.phase = ReplayPhase::Poll;
    else if (phase == "r") ev.phase = ReplayPhase::Render;
    else r.Fail(At(field, 1), "unknown phase '" + phase + "' (w, p or r)");
    const std::string kind = r.Text(e[2], At(field, 2));
    bool known = false;
    for (const KindName& k : kKinds)
        if (kind == k.name) {
            ev.kind = k.kind;
            known = true;
        }
    if (!known) r.Fail(At(field, 2), "unknown event kind '" + kind + "'");
    // Counts only the values after frame, phase and kind, so a pointer event must have exactly
    // five entries. Each case calls this before touching e[3] or e[4], since indexing a constant
    // JSON array past its end is not checked.
    auto need = [&](std::size_t n) {
        if (e.size() != 3 + n) r.Fail(field, "'" + kind + "' takes " + std::to_string(n) + " value(s)");
    };
    switch (ev.kind) {
        case ReplayEvent::Kind::KeyDown:
        case ReplayEvent::Kind::KeyUp: {
            need(1);
            const std::string name = r.Text(e[3], At(field, 3));
            ev.key = KeyFromName(name);
            // Key::None stands for a name that matched no key, so it can never come out of a
            // document as an event's key.
            if (ev.key == Key::None) r.Fail(At(field, 3), "unknown key '" + name + "'");
            break;
        }
        case ReplayEvent::Kind::PointerMove:
        case ReplayEvent::Kind::PointerDown:
        case ReplayEvent::Kind::PointerUp:
            need(2);
            ev.position = {r.Number(e[3], At(field, 3)), r.Number(e[4], At(field, 4))};
            break;
        case ReplayEvent::Kind::Focus:
            need(1);
            ev.number = static_cast<int>(r.Whole(e[3], At(field, 3), 0, 1));
            break;
        case ReplayEvent::Kind::Screen:
            need(2);
            ev.width = static_cast<int>(r.Whole(e[3], At(field, 3), 1, 65536));
            ev.height = static_cast<int>(r.Whole(e[4], At(field, 4), 1, 65536));
            break;
        case ReplayEvent::Kind::Option:
            need(2);
            ev.text = r.Text(e[3], At(field, 3));
            ev.number = static_cast<int>(r.Whole(e[4], At(field, 4), INT32_MIN, INT32_MAX));
            break;
        case ReplayEvent::Kind::Line:
            need(1);
            ev.text = r.Text(e[3], At(field, 3));
            break;
    }
    return ev;
}

// The values must be pushed in the order in which ReadEvent indexes them, and in the number its
// `need` call expects.
Json WriteEvent(const ReplayEvent& ev) {
    Json e = Json::array({ev.frame, PhaseName(ev.phase), KindNameOf(ev.kind)});
    switch (ev.kind) {
        case ReplayEvent::Kind::KeyDown:
        case ReplayEvent::Kind::KeyUp: e.push_back(KeyName(ev.key)); break;
        case ReplayEvent::Kind::PointerMove:
        case ReplayEvent::Kind::PointerDown:
        case ReplayEvent::Kind::PointerUp:
            e.push_back(ev.position.x);
            e.push_back(ev.position.y);
            break;
        case ReplayEvent::Kind::Focus: e.push_back(ev.number); break;
        case ReplayEvent::Kind::Screen:
            e.push_back(ev.width);
            e.push_back(ev.height);
            break;
        case ReplayEvent::Kind::Option:
            e.push_back(ev.text);
            e.push_back(ev.number);
            break;
        case ReplayEvent::Kind::Line: e.push_back(ev.text); break;
    }
    return e;
}

}  // namespace

std::string ReplayIdentity::Describe() const {
    // The first 12 characters of the digest are enough for a message; a shorter or empty content
    // is shown whole.
    return "version " + version + ", build " + std::to_string(build) + ", content " + content.substr(0, 12);
}

// Sums the run lengths, not the ticks: runs {1, 5400} and {2, 1} make 5401 frames.
long Replay::FrameCount() const {
    long n = 0;
    for (const auto& [ticks, count] : frames) n += count;
    return n;
}

// Extends only the last run, which keeps the frames in order. Ticks 1, 1, 2, 1 become {1, 2}, {2,
// 1}, {1, 1}; the final 1 starts a new run instead of joining the first.
void Replay::AddFrame(int ticks) {
    if (!frames.empty() && frames.back().first == ticks)
        ++frames.back().second;
    else
        frames.emplace_back(ticks, 1);
}

// Undoes AddFrame's grouping, one entry per frame: {1, 2}, {2, 1} becomes 1, 1, 2. The total is
// reserved up front so that long recordings do not regrow the vector.
std::vector<int> Replay::FrameTicks() const {
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(FrameCount()));
    for (const auto& [ticks, count] : frames) out.insert(out.end(), static_cast<std::size_t>(count), ticks);
    return out;
}

// Fills a JSON object first, then prints its members one by one in a fixed order.
std::string Replay::ToText() const {
    Json doc = Json::object();
    doc["zanReplay"] = FormatVersion;
    doc["version"] = identity.version;
    doc["build"] = identity.build;
    doc["content"] = identity.content;
    doc["seed"] = seed;
    doc["options"] = options;
    doc["startFiles"] = startFiles;
    Json f = Json::array();
    for (const auto& [ticks, count] : frames) f.push_back(Json::array({ticks, count}));
    doc["frames"] = std::move(f);
    Json e = Json::array();
    for (const ReplayEvent& ev : events) e.push_back(WriteEvent(ev));
    doc["events"] = std::move(e);
    Json c = Json::array();
    for (const ReplayCheck& ch : checks) c.push_back(Json::array({ch.frame, ch.name, ch.value}));
    doc["checks"] = std::move(c);
    doc["quit"] = quit;
    doc["endsAfterTeardown"] = endsAfterTeardown;
    doc["endFiles"] = endFiles;
    // One line per top-level field keeps the file small and still readable.
    std::string out = "{\n";
    bool first = true;
    // This list decides what reaches the text. A field set on `doc` above but absent here would be
    // dropped silently, and a key listed here but never set would be printed as null.
    for (const char* key : {"zanReplay", "version", "build", "content", "seed", "options", "startFiles", "frames",
                            "events", "checks", "quit", "endsAfterTeardown", "endFiles"}) {
        if (!first) out += ",\n";
        first = false;
        out += DumpCompact(Json(key)) + ": " + DumpCompact(doc[key]);
    }
    return out + "\n}\n";
}

// Returns a complete replay or throws; no partly read one gets out. Each member read here is
// required, while members with other names are ignored.
Replay Replay::Parse(const std::string& text, const std::string& origin) {
    Json doc;
    try {
        doc = ParseJson(text, origin);
    } catch (const JsonError& e) {
        // Rethrown so that callers have one error type to handle for both malformed JSON and a
        // wrong field.
        throw ReplayError(e.what());
    }
    Reader r(origin);
    // Comes before the first Member call; otherwise a document that is, say, a list would be
    // reported as lacking "zanReplay".
    if (!doc.is_object()) r.Fail("(document)", "not a replay object");
    Replay replay;
    const long long format = r.Whole(r.Member(doc, "zanReplay"), "zanReplay", 0, 1000000);
    // Tested before the other fields are read, so a document of another format is reported as that
    // and not as having some missing or odd field.
    if (format != FormatVersion)
        r.Fail("zanReplay", "format " + std::to_string(format) + " (this game reads format " +
                                std::to_string(FormatVersion) + ")");
    replay.identity.version = r.Text(r.Member(doc, "version"), "version");
    replay.identity.build = static_cast<int>(r.Whole(r.Member(doc, "build"), "build", INT32_MIN, INT32_MAX));
    replay.identity.content = r.Text(r.Member(doc, "content"), "content");
    const Json& seed = r.Member(doc, "seed");
    // Does not go through Whole, whose long long result could not hold the upper half of the
    // 64-bit seeds.
    if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<long long>() >= 0))
        r.Fail("seed", "not a whole number of 0 or more");
    replay.seed = seed.get<std::uint64_t>();

    const Json& options = r.Member(doc, "options");
    if (!options.is_array()) r.Fail("options", "not a list of texts");
    for (std::size_t i = 0; i < options.size(); ++i) replay.options.push_back(r.Text(options[i], At("options", i)));
    replay.startFiles = r.Files(r.Member(doc, "startFiles"), "startFiles");

    const Json& frames = r.Member(doc, "frames");
    if (!frames.is_array()) r.Fail("frames", "not a list of [ticks, count]");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Json& run = frames[i];
        if (!run.is_array() || run.size() != 2) r.Fail(At("frames", i), "not [ticks, count]");
        const int ticks = static_cast<int>(r.Whole(run[0], At(At("frames", i), 0), 0, 1000));
        // A run has at least one frame, so an empty run is refused rather than skipped.
        const long count = static_cast<long>(r.Whole(run[1], At(At("frames", i), 1), 1, MaxFrames));
        replay.frames.emplace_back(ticks, count);
    }
    // Needs all the runs read above; it is the highest frame a check may name.
    const long last = replay.FrameCount();

    const Json& events = r.Member(doc, "events");
    if (!events.is_array()) r.Fail("events", "not a list of events");
    // Events may stand in any frame order in the document, because they are sorted next: frames
    // 30, 12, 30 become 12, 30, 30, with the two of frame 30 in their written order.
    for (std::size_t i = 0; i < events.size(); ++i) replay.events.push_back(ReadEvent(r, events[i], At("events", i)));
    // In frame order; within a frame, in the order written.
    std::stable_sort(replay.events.begin(), replay.events.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });

    const Json& checks = r.Member(doc, "checks");
    if (!checks.is_array()) r.Fail("checks", "not a list of [frame, name, value]");
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const Json& c = checks[i];
        if (!c.is_array() || c.size() != 3) r.Fail(At("checks", i), "not [frame, name, value]");
        // Unlike an event, a check may name frame 0, and it may not lie beyond the last recorded
        // frame.
        ReplayCheck check{static_cast<long>(r.Whole(c[0], At(At("checks", i), 0), 0, last)),
                          r.Text(c[1], At(At("checks", i), 1)), r.Text(c[2], At(At("checks", i), 2))};
        // Checks are not sorted as events are: one that goes back is an error. Equal frames pass,
        // so several checks can share a frame.
        if (!replay.checks.empty() && check.frame < replay.checks.back().frame)
            r.Fail(At("checks", i), "frame " + std::to_string(check.frame) + " comes before the previous check's");
        replay.checks.push_back(std::move(check));
    }
    const Json& quit = r.Member(doc, "quit");
    if (!quit.is_boolean()) r.Fail("quit", "not true or false");
    replay.quit = quit.get<bool>();
    const Json& after = r.Member(doc, "endsAfterTeardown");
    if (!after.is_boolean()) r.Fail("endsAfterTeardown", "not true or false");
    replay.endsAfterTeardown = after.get<bool>();
    replay.endFiles = r.Files(r.Member(doc, "endFiles"), "endFiles");
    return replay;
}

// Turns a failed read into a ReplayError as well, and hands the path to Parse as the origin so
// that messages about a field name the file.
Replay Replay::Load(const std::string& path) {
    std::string text;
    try {
        text = Storage::ReadAllText(path);
    } catch (const StorageError& e) {
        throw ReplayError(std::string("Cannot read the replay: ") + e.what());
    }
    return Parse(text, path);
}

// Unlike Load, this does not translate storage errors: a StorageError passes through to the
// caller, as RecentReplays::Keep announces.
void Replay::Save(const std::string& path) const { Storage::WriteAllText(path, ToText()); }

}  // namespace engine
