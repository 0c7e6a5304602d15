#pragma once
// Test fixture: a fresh Engine and a private, empty data folder per test, so
// no test touches a real home folder or sees another test's files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace zan::testing {

// A temporary folder removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    // The engine goes first, while the derived fixture's members still exist
    // for the teardown hooks that use them.
    void TearDown() override;

    engine::Engine& Eng() { return *_engine; }
    const std::string& DataDir() const { return _data.Path(); }
    // Runs n headless frames of 1/60 s.
    void Frames(int n) { _engine->StepFrames(n); }
    void Seconds(double s) { _engine->StepSeconds(s); }
    // Ends the engine (with every object and engine-owned hook) and starts a
    // new one on the same data folder, for tests of what a new engine resets.
    void RestartEngine();

private:
    TempDir _data;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace zan::testing
