#include "platform/cameras/CameraDirector.h"

#include <gtest/gtest.h>

#include "platform/cameras/ImpulseSource.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class CameraDirectorTest : public zan::testing::EngineTest {
protected:
    CameraDirectorTest() {
        auto& o = SceneObject::Create("Main Camera");
        camera = &o.AddComponent<Camera>();
        director = &o.AddComponent<CameraDirector>();
    }
    VirtualCamera& View(const std::string& name, Vec3 pos, int priority, bool enabled = true) {
        auto& o = SceneObject::Create(name);
        o.GetTransform().SetPosition(pos);
        auto& v = o.AddComponent<VirtualCamera>();
        v.SetPriority(priority);
        v.SetEnabled(enabled);
        return v;
    }
    Vec3 CamPos() const { return camera->GetTransform().Position(); }
    Camera* camera;
    CameraDirector* director;
};

TEST_F(CameraDirectorTest, TheEnabledViewWithTheHighestPriorityShows) {
    auto& low = View("Low", {1, 0, 0}, 5);
    auto& high = View("High", {2, 0, 0}, 20, false);
    auto& tie = View("Tie", {3, 0, 0}, 5, false);
    Frames(1);
    EXPECT_EQ(director->ActiveView(), &low);
    EXPECT_EQ(CamPos(), (Vec3{1, 0, 0}));  // the first view is cut to

    tie.SetEnabled(true);  // same priority, enabled later: it wins the tie
    EXPECT_EQ(VirtualCamera::Best(), &tie);
    high.SetEnabled(true);
    EXPECT_EQ(VirtualCamera::Best(), &high);
    high.Object().SetActive(false);
    EXPECT_EQ(VirtualCamera::Best(), &tie);
    tie.SetEnabled(false);
    low.SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Best(), nullptr);

    Frames(40);  // blends to the last shown view, then nothing is enabled
    Vec3 stay = CamPos();
    Frames(5);
    EXPECT_EQ(director->ActiveView(), nullptr);
    EXPECT_EQ(CamPos(), stay);  // with no view the camera stays where it is
}

TEST_F(CameraDirectorTest, ASwitchBlendsSmoothlyOverTheBlendTime) {
    auto& a = View("A", {0, 0, -10}, 10);
    Frames(1);
    auto& b = View("B", {12, 0, -10}, 11);
    b.SetFieldOfView(30);
    Frames(1);  // the switch is noticed; blend starts at this frame's clock
    EXPECT_TRUE(director->IsBlending());
    Seconds(0.25);  // halfway through the default 0.5 s; the in-out ease is symmetric
    EXPECT_NEAR(CamPos().x, 6, 1e-3);
    EXPECT_NEAR(camera->FieldOfView(), 45, 1e-3);
    Seconds(0.25);
    EXPECT_FALSE(director->IsBlending());
    EXPECT_NEAR(CamPos().x, 12, 1e-4);
    EXPECT_EQ(camera->FieldOfView(), 30);
    (void)a;
}

TEST_F(CameraDirectorTest, SwitchingMidBlendStartsFromWhereTheCameraIs) {
    View("A", {0, 0, 0}, 10);
    Frames(1);
    auto& b = View("B", {10, 0, 0}, 11);
    Frames(1);
    Seconds(0.2);
    Vec3 before = CamPos();
    b.SetEnabled(false);  // back to A halfway
    Frames(1);
    Vec3 after = CamPos();
    // One frame's worth of movement, not a jump back to either end.
    EXPECT_LT(Distance(before, after), 0.5f);
    EXPECT_GT(after.x, 1);
    Seconds(0.6);
    EXPECT_NEAR(CamPos().x, 0, 1e-4);
}

TEST_F(CameraDirectorTest, BlendsRunOnTheChosenClock) {
    View("A", {0, 0, 0}, 10);
    Frames(1);
    Eng().SetTimeScale(0);  // the game is paused
    View("B", {10, 0, 0}, 11);
    Seconds(0.6);
    EXPECT_NEAR(CamPos().x, 10, 1e-4);  // real time by default: done although paused

    director->SetUseGameTime(true);
    View("C", {20, 0, 0}, 12);
    Seconds(0.6);
    EXPECT_TRUE(director->IsBlending());  // frozen with the game clock
    EXPECT_NEAR(CamPos().x, 10, 1e-4);
    Eng().SetTimeScale(1);
    Seconds(0.6);
    EXPECT_NEAR(CamPos().x, 20, 1e-4);
}

TEST_F(CameraDirectorTest, ZeroBlendTimeCuts) {
    director->SetBlendTime(0);
    View("A", {0, 0, 0}, 10);
    Frames(1);
    View("B", {10, 0, 0}, 11);
    Frames(1);
    EXPECT_EQ(CamPos(), (Vec3{10, 0, 0}));
}

TEST_F(CameraDirectorTest, ImpulsesShakeTheShownCameraAndDieDown) {
    View("A", {0, 0, 0}, 10);
    auto& src = SceneObject::Create("Damage").AddComponent<ImpulseSource>();
    CameraImpulse shape;
    shape.amplitude = 1;
    shape.duration = 0.5f;
    src.SetShape(shape);
    Frames(1);
    EXPECT_EQ(ImpulseSource::Generate("Damage", 2), 1);
    Frames(1);
    float shaken = Distance(CamPos(), {0, 0, 0});
    EXPECT_GT(shaken, 0.01f);
    EXPECT_LE(shaken, 2 * std::sqrt(1 + 0.36f) + 1e-3f);  // strength x amplitude bounds it
    Seconds(0.6);
    EXPECT_EQ(director->RunningImpulses(), 0u);
    EXPECT_EQ(CamPos(), (Vec3{0, 0, 0}));  // back on the view exactly

    LogCapture log;
    EXPECT_EQ(ImpulseSource::Generate("Nope", 1), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No camera impulse source named \"Nope\""));
    EXPECT_EQ(src.GenerateImpulse(0), 0);  // no strength, no shake
}

}  // namespace
