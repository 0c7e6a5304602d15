/*
 * Writes analytics events to a local file: the two Add methods build a JSON object with the fields
 * of their kind, and Append adds the session fields and writes one line. The custom id and the
 * initialised flag are read at the moment of writing, so the id has to be set before the events
 * that should carry it. Events are also recorded before Initialize, marked as not initialised.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <ctime>
#include <fstream>

#include "platform/core/EngineScoped.h"
#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Storage.h"

namespace engine {

namespace {
// One SDK session per engine: a new engine starts uninitialised, without an id.
struct State {
    std::string customId;
    bool initialized = false;
};
State& S() { return EngineScoped<State>::Get(); }

// Gives local wall time without a zone offset, such as 2024-05-01T12:00:00: 19 characters and a
// terminator, which fit the buffer.
std::string LocalIsoTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
    return buffer;
}

void Append(Json event) {
    event["custom_user_id"] = S().customId;
    event["initialized"] = S().initialized;
    event["time"] = LocalIsoTime();
    // Asked for on each event, so the records follow the current data folder.
    const std::string path = AnalyticsSdk::SinkPath();
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << DumpCompact(event) << '\n';
    if (!out) Log::Warning("Analytics SDK: could not append to " + path);  // a lost debug record is not worth a crash
}
}  // namespace

const char* AnalyticsSdk::StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
        default: return "Undefined";
    }
}

void AnalyticsSdk::SetCustomId(const std::string& id) { S().customId = id; }
const std::string& AnalyticsSdk::CustomId() { return S().customId; }

void AnalyticsSdk::Initialize() {
    if (S().initialized) return;
    S().initialized = true;
    Log::Info("Analytics SDK: initialised; events go to " + SinkPath());
}

bool AnalyticsSdk::IsInitialized() { return S().initialized; }

void AnalyticsSdk::AddProgressionEvent(ProgressionStatus status, const std::string& progression,
                                       std::optional<int> score) {
    Json e = {{"kind", "progression"}, {"status", StatusName(status)}, {"progression", progression}};
    // Without a score the key is left out, which keeps a real score of 0 distinct from none.
    if (score) e["score"] = *score;
    Append(std::move(e));
}

void AnalyticsSdk::AddDesignEvent(const std::string& eventId, std::optional<float> value) {
    Json e = {{"kind", "design"}, {"event_id", eventId}};
    if (value) e["value"] = *value;
    Append(std::move(e));
}

std::string AnalyticsSdk::SinkPath() { return Storage::PersistentDataPath() + "/" + SinkFileName; }

}  // namespace engine
