/*
 * Gives each test its own data folder and engine, and removes both afterwards.
 */
#include "tests/support/TestEngine.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/core/Log.h"

namespace zan::testing {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("zan-test-" + std::to_string(rd()));
        // False means the name is taken, so another is drawn; other failures throw.
        if (std::filesystem::create_directory(p)) {
            _path = p.string();
            break;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(_path, ec);
}

EngineTest::EngineTest() {
    engine::Log::SetConsoleEnabled(std::getenv("ZAN_TEST_LOG") != nullptr);
    // Set before the engine is constructed.
    setenv("ZAN_DATA_DIR", _data.Path().c_str(), 1);
    _engine = std::make_unique<engine::Engine>();
}

EngineTest::~EngineTest() { _engine.reset(); }

void EngineTest::TearDown() { _engine.reset(); }

void EngineTest::RestartEngine() {
    // Plain assignment would build the new engine while the old one still lived.
    _engine.reset();
    _engine = std::make_unique<engine::Engine>();
}

}  // namespace zan::testing
