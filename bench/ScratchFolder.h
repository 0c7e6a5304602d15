/*
 * Points the engine's storage at a randomly named temp folder while the object lives, so create it
 * before the stores that should write there.
 */
#pragma once
// A private data folder for one benchmark run, removed afterwards.
#include <filesystem>
#include <random>
#include <string>

#include "platform/io/Storage.h"

class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device rd;
        _path = std::filesystem::temp_directory_path() / ("zan-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(_path);
        engine::Storage::SetPersistentDataPath(_path.string());
    }
    ~ScratchFolder() {
        engine::Storage::SetPersistentDataPath("");
        // Takes a failed delete's error, as an exception leaving a destructor ends the program.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path _path;
};
