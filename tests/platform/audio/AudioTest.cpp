/*
 * Exercises the Audio service without a device, on SDL's dummy driver and after a failed open. Its
 * functions are static, so volumes, muting and the chosen music outlive a test; the fixture puts
 * them back in TearDown. Each test can read what was asked to play from a list that the fixture
 * fills through the Played signal.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace {

using engine::Audio;
using engine::AudioChannel;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        _played = Audio::Played().Add([this](AudioChannel c, const std::string& path) { played.emplace_back(c, path); });
    }
    void TearDown() override {
        // Closing keeps the chosen music, so it has to be stopped separately or the next test
        // would inherit it.
        Audio::StopMusic();
        Audio::Close();
        Audio::SetMuted(false);
        Audio::SetVolumes({});
    }
    std::vector<std::pair<AudioChannel, std::string>> played;
    // Declared after the list its handler writes to: members are destroyed in reverse order, so
    // the connection goes first.
    engine::ScopedConnection _played;
};

TEST_F(AudioTest, SilentAudioStillReportsWhatPlaysAndFollowsTheMusic) {
    ASSERT_FALSE(Audio::Audible());
    Audio::PlayEffect("sounds/Hit.wav");
    Audio::PlayMusic("sounds/MusicMenu.wav");
    Audio::PlayMusic("sounds/MusicMenu.wav");  // already playing: no change
    Audio::PlayMusic("sounds/MusicFrostVale.wav");
    Audio::StopMusic();
    using P = std::pair<AudioChannel, std::string>;
    // Five calls give four entries: the repeated track adds none, and stopping the music is
    // reported on the Music channel.
    EXPECT_EQ(played, (std::vector<P>{{AudioChannel::Effect, "sounds/Hit.wav"},
                                      {AudioChannel::Music, "sounds/MusicMenu.wav"},
                                      {AudioChannel::Music, "sounds/MusicFrostVale.wav"},
                                      {AudioChannel::Music, ""}}));
    EXPECT_EQ(Audio::CurrentMusic(), "");
}

TEST_F(AudioTest, VolumesAreClampedToZeroToOne) {
    // The order is master, music, effects: 1.5 comes down to 1, -0.2 up to 0, and 0.4 is kept.
    Audio::SetVolumes({1.5f, -0.2f, 0.4f});
    EXPECT_FLOAT_EQ(Audio::Volumes().master, 1.0f);
    EXPECT_FLOAT_EQ(Audio::Volumes().music, 0.0f);
    EXPECT_FLOAT_EQ(Audio::Volumes().effects, 0.4f);
}

// SDL's dummy driver stands in for a sound card: the real mixer path runs.
TEST_F(AudioTest, OnADeviceShippedSoundsLoadAndAMissingFileWarnsOnce) {
    // Set before Open, since SDL looks at the variable when its audio starts. The final 1 replaces
    // any value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::LogCapture log;
    ASSERT_TRUE(Audio::Open());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Audio on the dummy driver"));
    Audio::PlayMusic("sounds/MusicMenu.wav");
    for (const char* name : {"SignOn", "Hit", "Win", "Click"}) Audio::PlayEffect(std::string("sounds/") + name + ".wav");
    // The streamed text is evaluated only on failure, when the list has a first entry to show.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Texts(engine::LogLevel::Warning).front();

    Audio::PlayEffect("sounds/NoSuchSound.wav");
    Audio::PlayEffect("sounds/NoSuchSound.wav");
    EXPECT_EQ(log.Count("Cannot play sound sounds/NoSuchSound.wav"), 1);
    EXPECT_EQ(played.back().second, "sounds/NoSuchSound.wav") << "still reported, for tools";

    // Muting alone makes Audio inaudible, while the device is still open.
    Audio::SetMuted(true);
    EXPECT_FALSE(Audio::Audible());
    Audio::Close();
    EXPECT_EQ(Audio::CurrentMusic(), "sounds/MusicMenu.wav") << "closing keeps the choice for the next device";
}

TEST_F(AudioTest, NoDeviceMeansSilenceAndAnInformationLineNotAnError) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    EXPECT_FALSE(Audio::Open());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No audio device, the game plays silently"));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
    Audio::PlayEffect("sounds/Hit.wav");  // harmless
    EXPECT_FALSE(Audio::Audible());
}

}  // namespace
