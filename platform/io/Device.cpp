/*
 * Turns a machine id into a device id of 32 hex digits, or falls back to a random id kept in the
 * data folder. UniqueIdentifier tries the machine id files first and touches the data folder only
 * when none of them gives text. The list of those files is shared state behind a mutex, so a
 * replacement list affects only the calls that come after it.
 */
#include "platform/io/Device.h"


#include <algorithm>
#include <cctype>
#include <mutex>
#include <random>

#include "platform/core/Log.h"
#include "platform/io/Digest.h"
#include "platform/io/Storage.h"

namespace engine {

namespace {

constexpr const char* DeviceIdFile = "device-id";
constexpr const char* AppLabel = "zan device identifier";

struct State {
    std::mutex mutex;
    std::vector<std::string> files = Device::DefaultMachineIdFiles();
};
State& GetState() {
    static State s;
    return s;
}

// The unsigned char parameter matters: std::isspace is undefined for negative values. A string of
// whitespace only makes the two ends meet, which gives an empty string.
std::string Trim(const std::string& s) {
    auto begin = std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
    auto end = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    return begin < end ? std::string(begin, end) : std::string();
}

// Matches exactly what HexEncode makes of 16 bytes, so upper-case digits count as damage too.
bool IsHexId(const std::string& s) {
    return s.size() == 32 &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Copies the list under the lock and reads the files without it. A missing, unreadable or blank
// file passes the turn to the next; an empty result means that no source had an id.
std::string MachineId() {
    std::vector<std::string> files;
    {
        auto& s = GetState();
        std::lock_guard lock(s.mutex);
        files = s.files;
    }
    for (const auto& f : files) {
        if (!Storage::FileExists(f)) continue;
        try {
            std::string id = Trim(Storage::ReadAllText(f));
            if (!id.empty()) return id;
        } catch (const StorageError&) {
            // Unreadable: try the next source.
        }
    }
    return {};
}

// The first 16 of the 32 HMAC bytes become 32 digits, the same shape as RandomId gives.
std::string DeriveFromMachineId(const std::string& machineId) {
    return Digest::HexEncode(Digest::HmacSha256(machineId, AppLabel).substr(0, 16));
}

std::string RandomId() {
    // The system's entropy (getrandom on Linux, the browser's crypto API in
    // the web build), through the standard library.
    unsigned char bytes[16];
    std::random_device rd;
    // Four draws of 32 bits fill the 16 bytes, at offsets 0, 4, 8 and 12.
    for (std::size_t i = 0; i < sizeof bytes; i += 4) {
        const unsigned v = rd();
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(v >> (8 * k));
    }
    return Digest::HexEncode(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

}  // namespace

std::vector<std::string> Device::DefaultMachineIdFiles() { return {"/etc/machine-id", "/var/lib/dbus/machine-id"}; }

void Device::SetMachineIdFiles(std::vector<std::string> files) {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.files = std::move(files);
}

std::string Device::UniqueIdentifier() {
    std::string machineId = MachineId();
    if (!machineId.empty()) {
        std::string derived = DeriveFromMachineId(machineId);
        if (!derived.empty()) return derived;
    }

    // Stays empty when there is no data folder, which later skips the write. If only the read
    // fails, the path is already set and the new id is still written over the old file.
    std::string path;
    try {
        path = Storage::PersistentDataPath() + "/" + DeviceIdFile;
        if (Storage::FileExists(path)) {
            std::string stored = Trim(Storage::ReadAllText(path));
            if (IsHexId(stored)) return stored;
            Log::Warning(std::string("Device: the stored device id in '") + path + "' is damaged; making a new one");
        }
    } catch (const StorageError& e) {
        Log::Warning(std::string("Device: ") + e.what());
    }

    std::string id = RandomId();
    if (!path.empty()) {
        try {
            Storage::WriteAllText(path, id + "\n");
        } catch (const StorageError& e) {
            // The id still serves this run; the next run makes another.
            Log::Warning(std::string("Device: could not keep the device id: ") + e.what());
        }
    }
    return id;
}

}  // namespace engine
