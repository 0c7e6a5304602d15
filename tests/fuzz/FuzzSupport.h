#pragma once
// Shared by the fuzz targets: a private data folder for the process, quiet
// logging, and a hard stop that names the broken promise (libFuzzer keeps the
// input that led there).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/io/Storage.h"

namespace zan::fuzz {

[[noreturn]] inline void Broken(const std::string& promise, const std::string& detail = "") {
    std::fprintf(stderr, "BROKEN: %s%s%s\n", promise.c_str(), detail.empty() ? "" : ": ", detail.c_str());
    std::abort();
}

inline void Expect(bool holds, const std::string& promise, const std::string& detail = "") {
    if (!holds) Broken(promise, detail);
}

// Makes (once) a data folder of this process under $TMPDIR and points the
// storage there; the log stays off the console.
inline const std::string& PrivateDataFolder() {
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/zan-fuzz-XXXXXX";
        if (!mkdtemp(path.data())) Broken("a private data folder can be made", path);
        engine::Storage::SetPersistentDataPath(path);
        engine::Log::SetConsoleEnabled(false);
        return path;
    }();
    return folder;
}

}  // namespace zan::fuzz
