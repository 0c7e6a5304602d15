/*
 * Checks WaveFileProblem, which returns an empty string for a whole WAV file and otherwise a text
 * saying what is wrong. One test builds a small WAV in memory, writes damaged copies to a
 * temporary folder and looks for the expected words in the answer. The other runs the same check
 * over the WAV files in the content root's sounds folder.
 */
#include "platform/audio/WaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Storage;
using engine::WaveFileProblem;

std::string Le32(std::uint32_t v) {
    return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8 & 0xff), static_cast<char>(v >> 16 & 0xff),
            static_cast<char>(v >> 24 & 0xff)};
}

// A mono 16-bit WAV with `samples` silent samples, chunk sizes as declared.
std::string Wave(std::uint32_t samples) {
    // The explicit length 4 keeps the zero bytes: built from the bare literal, the string would
    // end at the first one.
    const std::string fmt = "fmt " + Le32(16) + std::string("\x01\x00\x01\x00", 4) + Le32(8000) + Le32(16000) +
                            std::string("\x02\x00\x10\x00", 4);
    const std::string data = "data" + Le32(samples * 2) + std::string(samples * 2, '\0');
    return "RIFF" + Le32(static_cast<std::uint32_t>(4 + fmt.size() + data.size())) + "WAVE" + fmt + data;
}

TEST(WaveFileTest, AWholeFilePassesAndACutOrGarbledOneSaysWhy) {
    zan::testing::TempDir dir;
    const std::string good = Wave(400);
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    // Wave(400) is 44 header bytes plus 800 of samples, 844 in all. "cut" keeps 544 of them, and
    // "no data" keeps 40, ending after the "data" tag but before its size.
    const Case cases[] = {
        {"whole", good, ""},
        {"cut", good.substr(0, good.size() - 300), "cut short"},
        {"garbage", std::string(200, 'x'), "not a WAV file"},
        {"tiny", "RIFF", "too short"},
        {"no data", good.substr(0, 36 - 8 + 8 + 4) , "cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Path() + "/" + c.name + ".wav";
        Storage::WriteAllText(path, c.bytes);
        const std::string problem = WaveFileProblem(path);
        if (*c.problem)
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        else
            EXPECT_EQ(problem, "");
    }
}

// Every shipped sound is whole (the synthesiser writes them whole).
TEST(WaveFileTest, TheShippedSoundsAreWhole) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Storage::ContentRoot() + "/sounds")) {
        if (entry.path().extension() != ".wav") continue;
        ++files;
        EXPECT_EQ(WaveFileProblem(entry.path().string()), "") << entry.path();
    }
    // Guards the loop above, which would pass on an empty folder without checking anything.
    EXPECT_GT(files, 10);
}

}  // namespace
