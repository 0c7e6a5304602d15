/*
 * Checks when the loader scene hands over to the game scene: at the end of the splash video, at a
 * limit of five seconds, or at once when the clip cannot play or the splash is skipped. Start
 * installs a two-scene build and loads the first; the tests then run frames and measure engine
 * time until the second scene exists, while a log capture tells which path was taken.
 */
#include "framework/lite/LoadGameScene.h"

#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using Halvorn::Lite::Bootstrap::LoadGameScene;

namespace {

class LoadGameSceneTest : public zan::testing::EngineTest {
protected:
    // The skip flag is static and would carry over into later tests.
    ~LoadGameSceneTest() override { LoadGameScene::SetSkipSplash(false); }

    // A tiny clip of `frames` frames at `fps`.
    std::string MakeClip(const std::string& name, int frames, int fps) {
        std::string path = DataDir() + "/" + name + ".ogv";
        VideoEncoder encoder(path, 16, 16, fps, 10);
        // Frames alternate between black and red; the clip lasts frames / fps seconds, so 12 at 24
        // make 0.5 s.
        for (int i = 0; i < frames; ++i) encoder.AddFrame(Image(16, 16, Color(i % 2, 0, 0)));
        encoder.Finish();
        return path;
    }

    // Build list: 0 the loader (video player + loader), 1 the game scene.
    void Start(const std::string& clip, LoadMode mode = LoadMode::Single) {
        // The build list keeps these functions, so they hold copies of clip and mode. The loader
        // pointer is set when the first scene is built and belongs to that scene: after a single
        // load has replaced it, the pointer must not be used.
        Eng().Scenes().SetBuildList({
            {"Loader",
             [this, clip, mode](Scene&) {
                 SceneObject& o = SceneObject::Create("Loader");
                 auto& video = o.AddComponent<VideoPlayer>();
                 video._clip = clip;
                 loader = &o.AddComponent<LoadGameScene>();
                 loader->_videoPlayer = &video;
                 loader->_loadSceneMode = mode;
             }},
            {"Game", [](Scene&) { SceneObject::Create("GameRoot"); }},
        });
        Eng().Scenes().LoadScene(0);
    }
    bool GameActive() { return Eng().Scenes().FindScene("Game") != nullptr; }
    // Real seconds until the game scene is there; -1 when not within `limit`.
    double SecondsUntilGame(double limit) {
        const double start = Eng().RealTime();
        // Time is checked after whole frames, so the result can exceed the true moment by up to
        // one frame.
        while (Eng().RealTime() - start < limit) {
            Frames(1);
            if (GameActive()) return Eng().RealTime() - start;
        }
        return -1;
    }

    LoadGameScene* loader = nullptr;
};

TEST_F(LoadGameSceneTest, AShortVideoHandsOverJustAfterItsEnd) {
    Start(MakeClip("short", 12, 24));  // 0.5 s
    LogCapture log;
    Frames(2);
    ASSERT_TRUE(loader->SceneLoad()) << "the load starts once the video plays";
    // The game scene loads in the background but is held back until the video is over.
    EXPECT_FALSE(loader->SceneLoad()->allowActivation);
    EXPECT_TRUE(loader->IsInvoking("ForceLoadScene"));
    const double t = SecondsUntilGame(6);
    // 0.5 s of video plus 0.1 s; the tolerance also covers the two frames run before the clock
    // started.
    EXPECT_NEAR(t, 0.5 + 0.1, 0.06);
    EXPECT_TRUE(log.Contains("Loader: the splash video ended"));
    EXPECT_FALSE(log.Contains("splash time is up"));
    EXPECT_EQ(Eng().Scenes().FindScene("Loader"), nullptr) << "a single load replaces the loader scene";
}

TEST_F(LoadGameSceneTest, ALongVideoIsCutAtTheLimit) {
    Start(MakeClip("long", 28, 4));  // 7 s
    LogCapture log;
    const double t = SecondsUntilGame(8);
    EXPECT_NEAR(t, 5.0, 0.06);
    EXPECT_TRUE(log.Contains("Loader: splash time is up"));
    EXPECT_FALSE(log.Contains("the splash video ended"));
}

TEST_F(LoadGameSceneTest, AMissingOrBrokenClipStillStartsTheGameAtOnce) {
    // One path names no file, the other a file that exists but holds no video.
    for (std::string clip : {DataDir() + "/none.ogv", std::string(ZAN_SOURCE_DIR) + "/content/build.json"}) {
        SCOPED_TRACE(clip);
        Start(clip);
        LogCapture log;
        const double t = SecondsUntilGame(6);
        // Needed beside the upper bound: -1, for a game that never came, would also be below 0.3.
        EXPECT_GE(t, 0);
        EXPECT_LT(t, 0.3);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Loader: no splash video"));
    }
}

TEST_F(LoadGameSceneTest, AVideoThatNeverStartsIsOvertakenAtTheLimit) {
    const std::string clip = MakeClip("stuck", 6, 24);
    Eng().Scenes().SetBuildList({{"Loader",
                                  [this, clip](Scene&) {
                                      SceneObject& o = SceneObject::Create("Loader");
                                      auto& video = o.AddComponent<VideoPlayer>();
                                      video._clip = clip;
                                      video.SetEnabled(false);  // never plays
                                      loader = &o.AddComponent<LoadGameScene>();
                                      loader->_videoPlayer = &video;
                                  }},
                                 {"Game", [](Scene&) { SceneObject::Create("GameRoot"); }}});
    Eng().Scenes().LoadScene(0);
    LogCapture log;
    const double t = SecondsUntilGame(7);
    EXPECT_NEAR(t, 5.0, 0.06);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Loader: the splash video did not start"));
}

TEST_F(LoadGameSceneTest, TheOptionOrATapSkipsTheSplash) {
    const std::string clip = MakeClip("skip", 24, 4);  // 6 s
    LoadGameScene::SetSkipSplash(true);
    Start(clip);
    EXPECT_LT(SecondsUntilGame(1), 0.1);

    LoadGameScene::SetSkipSplash(false);
    Start(clip);
    // Ten frames without the game show the flag is really off, so the quick start below is due to
    // the tap.
    Frames(10);
    EXPECT_FALSE(GameActive());
    Eng().GetInput().PressPointer({10, 10});
    EXPECT_LT(SecondsUntilGame(1), 0.1);
}

TEST_F(LoadGameSceneTest, AnAdditiveLoadMakesTheGameSceneActive) {
    Start(MakeClip("additive", 6, 24), LoadMode::Additive);
    ASSERT_GE(SecondsUntilGame(2), 0);
    EXPECT_EQ(Eng().Scenes().ActiveScene().Name(), "Game");
    EXPECT_NE(Eng().Scenes().FindScene("Loader"), nullptr);
}

// A loader pointed at a scene the build does not have once logged an error
// every frame and showed its last splash frame for ever.
TEST_F(LoadGameSceneTest, ASceneThatIsNotBuiltFailsTheRunOnce) {
    Start(MakeClip("short", 6, 30));
    // Set after Start has built the loader and before its first frame, so the loader asks for
    // index 5 when the build has just 0 and 1.
    loader->_sceneToLoad = 5;
    Frames(30);
    ASSERT_TRUE(Eng().Failure());
    EXPECT_EQ(*Eng().Failure(), "Loader: no scene at build index 5 (the build has 2)");
    EXPECT_FALSE(GameActive());
}

}  // namespace
