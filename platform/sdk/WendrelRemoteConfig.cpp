#include "platform/sdk/WendrelRemoteConfig.h"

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

struct State {
    RemoteValues defaults;
    std::optional<RemoteValues> merged;
};

// Defaults and the fetched answer last for one engine; a new one fetches again.
State& S() { return EngineScoped<State>::Get(); }

RemoteValue FromJson(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
        return static_cast<double>(n);
    }
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return v.get<std::string>();
    return DumpCompact(v);
}

Json ToJson(const RemoteValue& v) {
    return std::visit([](const auto& x) { return Json(x); }, v);
}

// The values of a document of name -> value; nullopt (with `problem`) when
// it is missing or not such an object.
std::optional<RemoteValues> ReadDocument(const std::string& path, std::string& problem, bool& missing) {
    try {
        if (!Storage::FileExists(path)) {
            missing = true;
            problem = "no document at " + path;
            return std::nullopt;
        }
        Json doc = ParseJson(Storage::ReadAllText(path), path);
        if (!doc.is_object()) {
            problem = path + " does not hold an object of parameters";
            return std::nullopt;
        }
        RemoteValues values;
        for (auto it = doc.begin(); it != doc.end(); ++it) values[it.key()] = FromJson(it.value());
        return values;
    } catch (const std::exception& e) {
        problem = e.what();
        return std::nullopt;
    }
}

RemoteValues Merge(RemoteValues base, const RemoteValues& over) {
    for (const auto& [k, v] : over) base[k] = v;
    return base;
}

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

void Fetch() {
    const std::string folder = WendrelRemoteConfig::SettingsFolder();
    std::string problem;
    bool missing = false;
    if (auto fetched = ReadDocument(folder + "/" + WendrelRemoteConfig::DocumentName, problem, missing)) {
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
    if (!cacheMissing) {
        // A cache that is there but unusable is news even without a document.
        Log::Warning("Remote config: fetch failed (" + problem + ") and the cached answer cannot be used (" +
                     cacheProblem + "); using the default values");
        return;
    }
    Log::Write(level, "Remote config: fetch failed (" + problem + "); using the default values");
}

}  // namespace

std::string WendrelRemoteConfig::SettingsFolder() { return Storage::PersistentDataPath() + "/settings"; }

void WendrelRemoteConfig::SetDefaultValues(const RemoteValues& defaults) { S().defaults = defaults; }

void WendrelRemoteConfig::FetchValues(std::function<void()> callback) {
    auto once = std::make_shared<std::function<void()>>(std::move(callback));
    auto finish = [once] {
        Fetch();
        auto cb = std::move(*once);
        *once = nullptr;
        if (cb) cb();
    };
    if (Engine::Exists())
        Engine::Current().NextFrame(finish);
    else
        finish();
}

std::optional<RemoteValues> WendrelRemoteConfig::GetValuesDictionary() { return S().merged; }

std::string WendrelRemoteConfig::Describe(const RemoteValue& value) { return DumpCompact(ToJson(value)); }

}  // namespace engine
