/*
 * Fetches a JSON object of parameters and merges it over the defaults into one map that callers
 * read. FetchValues defers the work to the next frame when an engine runs; Fetch then obtains the
 * document, Apply picks the fetched values, the cache or the bare defaults, and the callback runs
 * last, when the merged map is already in place. The defaults and the merged map are shared
 * through S(). Defaults must be set before Apply runs, since later ones do not reach a map already
 * merged.
 */
#include "platform/sdk/WendrelRemoteConfig.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/EngineScoped.h"
#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Storage.h"
#include "platform/io/StorageError.h"

namespace engine {

namespace {

// merged stays empty until the first Apply and holds a map from then on, even when the fetch
// failed, so its presence does not prove that a document was read.
struct State {
    RemoteValues defaults;
    std::optional<RemoteValues> merged;
};

// Defaults and the fetched answer last for one engine; a new one fetches again.
State& S() { return EngineScoped<State>::Get(); }

RemoteValue FromJson(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    // Tested before is_number, which is true for integers as well and would turn every value into
    // a double. The JSON value 1 arrives as int, 1.0 as double.
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
        // Outside the int range the value becomes a double instead of being cut: 3000000000
        // arrives as 3000000000.0.
        return static_cast<double>(n);
    }
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return v.get<std::string>();
    return DumpCompact(v);
}

// A list that FromJson turned into text is written as a JSON string, so reading the cache gives
// the same text again, not a list.
Json ToJson(const RemoteValue& v) {
    return std::visit([](const auto& x) { return Json(x); }, v);
}

// The values of a document of name -> value (`origin` names it); nullopt
// (with `problem`) when it is not such an object.
std::optional<RemoteValues> ParseDocument(const std::string& text, const std::string& origin, std::string& problem) {
    try {
        Json doc = ParseJson(text, origin);
        if (!doc.is_object()) {
            problem = origin + " does not hold an object of parameters";
            return std::nullopt;
        }
        RemoteValues values;
        // An empty object gives an empty map, not nullopt. Apply treats that as a successful
        // fetch, so it also replaces the cache.
        for (auto it = doc.begin(); it != doc.end(); ++it) values[it.key()] = FromJson(it.value());
        return values;
    } catch (const std::exception& e) {
        problem = e.what();
        return std::nullopt;
    }
}

// The same for a file; `missing` tells a missing file from a broken one.
std::optional<RemoteValues> ReadDocument(const std::string& path, std::string& problem, bool& missing) {
    try {
        if (!Storage::FileExists(path)) {
            // Only ever set to true here, so the caller must pass it in as false.
            missing = true;
            problem = "no document at " + path;
            return std::nullopt;
        }
        return ParseDocument(Storage::ReadAllText(path), path, problem);
    } catch (const std::exception& e) {
        problem = e.what();
        return std::nullopt;
    }
}

// Entries of `over` win, type included: a default of 1.5 overridden by a remote 2 becomes the int
// 2. Names found only in `base` are kept.
RemoteValues Merge(RemoteValues base, const RemoteValues& over) {
    for (const auto& [k, v] : over) base[k] = v;
    return base;
}

// Takes the fetched values without the defaults. Caching the merged map would let old defaults
// override newer ones the next time the cache is used.
void WriteCache(const RemoteValues& values) {
    Json doc = Json::object();
    for (const auto& [k, v] : values) doc[k] = ToJson(v);
    try {
        Storage::CreateDirectory(WendrelRemoteConfig::SettingsFolder());
        Storage::WriteAllText(WendrelRemoteConfig::SettingsFolder() + "/" + WendrelRemoteConfig::CacheName,
                              DumpCompact(doc));
    } catch (const StorageError& e) {
        Log::Warning(std::string("Remote config: the answer could not be cached: ") + e.what());
    }
}

// The fetched document's values (or why there are none) become the answer:
// merged over the defaults and cached, else the cache or the defaults.
void Apply(std::optional<RemoteValues> fetched, const std::string& problem, bool missing) {
    const std::string folder = WendrelRemoteConfig::SettingsFolder();
    if (fetched) {
        // Set before the cache is written, so a storage failure there loses only the cached copy,
        // not this answer.
        S().merged = Merge(S().defaults, *fetched);
        WriteCache(*fetched);
        Log::Info("Remote config: fetched " + std::to_string(fetched->size()) + " parameters");
        return;
    }
    // No document at all is the usual local case; a broken one deserves a warning.
    const LogLevel level = missing ? LogLevel::Info : LogLevel::Warning;
    std::string cacheProblem;
    bool cacheMissing = false;
    if (auto cached = ReadDocument(folder + "/" + WendrelRemoteConfig::CacheName, cacheProblem, cacheMissing)) {
        S().merged = Merge(S().defaults, *cached);
        Log::Write(level, "Remote config: fetch failed (" + problem + "); using the cached values");
        return;
    }
    S().merged = S().defaults;
    Log::Write(level, "Remote config: fetch failed (" + problem + "); using the default values");
}

#ifdef __EMSCRIPTEN__
// The browser build asks the page's server for the document beside the page
// (WendrelRemoteConfig::PageDocument, relative to the page's address); the
// answer comes between frames and is applied at the start of the next one.
struct PageRequest {
    std::function<void()> done;
};

void Answer(void* arg, std::optional<RemoteValues> fetched, const std::string& problem, bool missing) {
    // Takes back ownership of the object that Fetch allocated and passed through the C callback as
    // a raw pointer, so it is freed on both the success and the error path.
    std::unique_ptr<PageRequest> request(static_cast<PageRequest*>(arg));
    // Captures by value because it may run after this function has returned. It moves its captures
    // out when called, so it must run only once.
    auto apply = [done = std::move(request->done), fetched = std::move(fetched), problem, missing]() mutable {
        Apply(std::move(fetched), problem, missing);
        done();
    };
    if (Engine::Exists())
        Engine::Current().NextFrame(std::move(apply));
    else
        apply();
}

void Fetch(std::function<void()> done) {
    const char* url = WendrelRemoteConfig::PageDocument;
    emscripten_async_wget2_data(
        url, "GET", "", new PageRequest{std::move(done)}, 1,
        [](unsigned, void* arg, void* data, unsigned size) {
            std::string problem;
            // The text is copied out because the buffer belongs to the library, which frees it
            // after this callback (the 1 passed above).
            auto values = ParseDocument(std::string(static_cast<const char*>(data), size),
                                        WendrelRemoteConfig::PageDocument, problem);
            Answer(arg, std::move(values), problem, false);
        },
        [](unsigned, void* arg, int status, const char* statusText) {
            // Only a 404 counts as missing, which Apply logs as information; another status, such
            // as 500, is logged as a warning.
            const std::string what = status == 404 ? "no document at " : "the page's server did not give ";
            Answer(arg, std::nullopt,
                   what + WendrelRemoteConfig::PageDocument + " (HTTP " + std::to_string(status) + " " +
                       (statusText ? statusText : "") + ")",
                   status == 404);
        },
        nullptr);
}
#else
// Runs to the end before returning: the values are applied and `done` has been called by then,
// while the browser version returns first and answers later.
void Fetch(std::function<void()> done) {
    std::string problem;
    bool missing = false;
    auto fetched =
        ReadDocument(WendrelRemoteConfig::SettingsFolder() + "/" + WendrelRemoteConfig::DocumentName, problem, missing);
    Apply(std::move(fetched), problem, missing);
    done();
}
#endif

}  // namespace

std::string WendrelRemoteConfig::SettingsFolder() { return Storage::PersistentDataPath() + "/settings"; }

// Replaces the whole set; names from an earlier call are not kept.
void WendrelRemoteConfig::SetDefaultValues(const RemoteValues& defaults) { S().defaults = defaults; }

void WendrelRemoteConfig::FetchValues(std::function<void()> callback) {
    // Shared, so that copies of the closures below all refer to the same callback and cannot each
    // run their own.
    auto once = std::make_shared<std::function<void()>>(std::move(callback));
    auto finish = [once] {
        Fetch([once] {
            // Emptied before the call, so a second run would find nothing to call. An empty
            // callback is allowed; the values are still fetched.
            auto cb = std::move(*once);
            *once = nullptr;
            if (cb) cb();
        });
    };
    if (Engine::Exists())
        Engine::Current().NextFrame(finish);
    else
        finish();
}

std::optional<RemoteValues> WendrelRemoteConfig::GetValuesDictionary() { return S().merged; }

std::string WendrelRemoteConfig::Describe(const RemoteValue& value) { return DumpCompact(ToJson(value)); }

}  // namespace engine
