#pragma once
// Fixture for the haptic services: a fresh engine and data folder, with a
// virtual game controller plugged in, so cues travel the whole desktop path
// (service, switch, native bridge with its cool-down, controller rumble) and
// arrive here with the game time at which they played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/native/ControllerRumble.h"
#include "platform/native/VirtualController.h"
#include "tests/support/TestEngine.h"

namespace haptics_test {

struct Cue {
    double gameTime;
    std::string type;  // "Light", "Medium", "Heavy", or the amplitude of other cues
    int durationMs;
};

class HapticCueTest : public zan::testing::EngineTest {
protected:
    HapticCueTest()
        : _rumbled(engine::ControllerRumble::Rumbled().Add([this](int amplitude, int durationMs) {
              _cues.push_back({Eng().GameTime(), TypeOf(amplitude), durationMs});
          })) {}
    void SetUp() override { ASSERT_TRUE(_pad.Attached()); }

    // The impact types played so far, in order.
    std::vector<std::string> Types() const {
        std::vector<std::string> types;
        for (const Cue& c : _cues) types.push_back(c.type);
        return types;
    }

    std::vector<Cue> _cues;

private:
    // By the impacts' amplitudes.
    static std::string TypeOf(int amplitude) {
        switch (amplitude) {
            case 40: return "Light";
            case 120: return "Medium";
            case 255: return "Heavy";
        }
        return std::to_string(amplitude);
    }

    engine::ScopedConnection _rumbled;
    engine::VirtualController _pad;
};

}  // namespace haptics_test
