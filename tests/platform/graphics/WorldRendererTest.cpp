#include "platform/graphics/WorldRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CircleShape.h"
#include "platform/graphics/RoundedRectShape.h"
#include "platform/graphics/SortGroup.h"
#include "platform/graphics/Sprite.h"
#include "tests/platform/graphics/RecordingRenderer.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using zan::testing::RecordingRenderer;

namespace {

class WorldRendererTest : public zan::testing::EngineTest {
protected:
    CircleShape& Circle(const std::string& name, Vec3 pos, Color color, SceneObject* parent = nullptr) {
        auto& o = SceneObject::Create(name, parent);
        o.GetTransform().SetLocalPosition(pos);
        auto& c = o.AddComponent<CircleShape>();
        c.SetColor(color);
        return c;
    }
    std::vector<std::string> Names(const std::vector<Shape*>& shapes) {
        std::vector<std::string> out;
        for (Shape* s : shapes) out.push_back(s->Name());
        return out;
    }
    std::vector<std::string> Order(const CameraPose& pose) { return Names(WorldRenderer::DrawOrder(pose, Shape::All())); }
};

TEST_F(WorldRendererTest, DrawsFarToNearThenBySortOrderThenEnableOrder) {
    Circle("near", {0, 0, -5}, Color::White());
    Circle("far", {0, 0, 5}, Color::White());
    auto& a = Circle("a", {1, 0, 0}, Color::White());
    auto& b = Circle("b", {1, 0, 0}, Color::White());
    auto& c = Circle("c", {1, 0, 0}, Color::White());
    a.SetSortOrder(2);
    b.SetSortOrder(1);
    c.SetSortOrder(1);
    CameraPose pose;
    EXPECT_EQ(Order(pose), (std::vector<std::string>{"far", "b", "c", "a", "near"}));

    // Turned round, the camera sees the depth order reversed.
    pose.position = {0, 0, 20};
    pose.rotation = Quat::Euler({0, 180, 0});
    EXPECT_EQ(Order(pose), (std::vector<std::string>{"near", "b", "c", "a", "far"}));
}

TEST_F(WorldRendererTest, ASortGroupKeepsAFigureTogetherAsTheCameraTurns) {
    auto& figure = SceneObject::Create("Figure");
    figure.AddComponent<SortGroup>();
    Circle("body", {-1, 0, 0}, Color::White(), &figure).SetSortOrder(0);
    Circle("eye", {1, 0, 0}, Color::White(), &figure).SetSortOrder(1);
    Circle("behind", {0, 0, 1}, Color::White());
    CameraPose pose;
    for (float yaw : {-40.0f, 0.0f, 40.0f}) {
        pose.rotation = Quat::Euler({0, yaw, 0});
        pose.position = pose.rotation * Vec3{0, 0, -10};
        EXPECT_EQ(Order(pose), (std::vector<std::string>{"behind", "body", "eye"})) << "yaw " << yaw;
    }
}

TEST_F(WorldRendererTest, LeavesOutHiddenTransparentAndFilteredShapes) {
    Circle("shown", {0, 0, 0}, Color::White());
    Circle("clear", {0, 0, 0}, Color::Clear());
    auto& off = Circle("inactive", {0, 0, 0}, Color::White());
    auto& disabled = Circle("disabled", {0, 0, 0}, Color::White());
    auto& other = Circle("other layer", {0, 0, 0}, Color::White());
    other.Object().SetLayer("BootCamp");
    off.Object().SetActive(false);
    disabled.SetEnabled(false);
    CameraPose pose;
    EXPECT_EQ(Order(pose), (std::vector<std::string>{"shown", "other layer"}));
    auto onlyBootCamp = [](const std::string& l) { return l == "BootCamp"; };
    EXPECT_EQ(Names(WorldRenderer::DrawOrder(pose, Shape::All(), onlyBootCamp)), (std::vector<std::string>{"other layer"}));
    off.Object().SetActive(true);
    EXPECT_EQ(Order(pose), (std::vector<std::string>{"shown", "other layer", "inactive"}));
}

TEST_F(WorldRendererTest, ProjectsShapesThroughTheirTransformAndTheCamera) {
    auto& rect = SceneObject::Create("rect").AddComponent<RoundedRectShape>();
    rect.SetSize({2, 2});
    rect.SetCornerRadius(0);
    rect.SetColor({1, 0, 0, 1});
    rect.GetTransform().SetLocalPosition({1, 0, 0});
    rect.GetTransform().SetLocalScale({2, 1, 1});

    RecordingRenderer r({540, 960});
    CameraPose pose;
    WorldRenderer::Draw(r, pose, Shape::All());
    auto v = r.AllVertices();
    ASSERT_EQ(v.size(), 2u * 3u);  // a flat convex outline goes as a strip: two triangles
    float f = pose.FocalLength({540, 960}) / 10;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vertex& x : v) {
        minX = std::min(minX, x.position.x);
        maxX = std::max(maxX, x.position.x);
        minY = std::min(minY, x.position.y);
        maxY = std::max(maxY, x.position.y);
        EXPECT_EQ(x.color, (Color{1, 0, 0, 1}));
    }
    // World x from -1 to 3 (scaled by 2 around 1), y from -1 to 1.
    EXPECT_NEAR(minX, 270 - 1 * f, 1e-2f);
    EXPECT_NEAR(maxX, 270 + 3 * f, 1e-2f);
    EXPECT_NEAR(minY, 480 - f, 1e-2f);
    EXPECT_NEAR(maxY, 480 + f, 1e-2f);
}

TEST_F(WorldRendererTest, CurvesGetAsManySegmentsAsTheirScreenSizeNeeds) {
    auto& c = Circle("ball", {0, 0, 0}, Color::White());
    c.SetRadius(1);
    c.SetSegments(64);
    auto triangles = [&](float cameraDistance) {
        RecordingRenderer r({540, 960});
        CameraPose pose;
        pose.position = {0, 0, -cameraDistance};
        WorldRenderer::Draw(r, pose, Shape::All());
        return r.Stats().triangles;
    };
    long nearCount = triangles(2), midCount = triangles(40), farCount = triangles(400);
    // A strip over n outline points has n - 2 triangles.
    EXPECT_EQ(nearCount, 64 - 2);  // large on screen: the circle's own maximum
    EXPECT_LT(midCount, nearCount);
    EXPECT_LT(farCount, midCount);
    EXPECT_GE(farCount, 8 - 2);    // never fewer than a rough octagon
    EXPECT_EQ(c.LocalMesh().indices.size(), 64u * 3);  // without a size: full detail
}

TEST_F(WorldRendererTest, CutsShapesThatCrossTheNearPlane) {
    // A floor strip from behind the camera to far in front of it.
    auto& floor = SceneObject::Create("floor").AddComponent<RoundedRectShape>();
    floor.SetSize({4, 40});
    floor.SetCornerRadius(0);
    floor.GetTransform().SetLocalPosition({0, -2, 0});
    floor.GetTransform().SetLocalEulerAngles({90, 0, 0});  // lying flat, local y along world z
    auto& behind = Circle("behind", {0, 0, -30}, Color::White());
    (void)behind;

    RecordingRenderer r({540, 960});
    CameraPose pose;  // at z = -10: the floor runs from z = -20 to z = 20
    WorldRenderer::Draw(r, pose, Shape::All());
    auto v = r.AllVertices();
    ASSERT_FALSE(v.empty());
    float lowest = 0;
    for (const Vertex& x : v) {
        // Every vertex is at or beyond the near plane, so its projection is
        // finite and below the horizon (the floor is under the camera).
        EXPECT_TRUE(std::isfinite(x.position.x) && std::isfinite(x.position.y));
        EXPECT_GT(x.position.y, 480);
        lowest = std::max(lowest, x.position.y);
    }
    // Cut at the near plane, 2 units below the eye: far below the screen's edge.
    EXPECT_NEAR(lowest, 480 + pose.FocalLength({540, 960}) * 2 / pose.nearClip, 1.0f);
    EXPECT_EQ(r.Stats().drawCalls, 1);  // the circle behind the camera adds nothing
}

TEST_F(WorldRendererTest, CamerasDrawTheirLayersInDepthOrder) {
    auto& worldCam = SceneObject::Create("World Camera").AddComponent<Camera>();
    worldCam.GetTransform().SetPosition({0, 0, -10});
    auto& uiCam = SceneObject::Create("Overlay Camera").AddComponent<Camera>();
    uiCam.GetTransform().SetPosition({0, 0, -10});
    uiCam.SetLayers({"Overlay"});
    uiCam.SetDepth(5);
    worldCam.SetBackground({0, 0, 1, 1});
    Circle("ball", {0, 0, 0}, {1, 0, 0, 1});
    Circle("badge", {0, 0, 0}, {0, 1, 0, 1}).Object().SetLayer("Overlay");
    EXPECT_EQ(Camera::Main(), &uiCam);

    RecordingRenderer r({540, 960});
    WorldRenderer::DrawCameras(r);
    // World camera first: its (opaque) background, then ball and badge (it
    // sees all layers); then the overlay camera's badge on top.
    EXPECT_EQ(r.clears, (std::vector<Color>{{0, 0, 1, 1}}));
    ASSERT_EQ(r.calls.size(), 2u);
    EXPECT_EQ(r.calls[0].vertices.front().color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(r.calls[0].vertices.back().color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(r.calls[1].vertices.front().color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(r.calls[1].vertices.size(), r.calls[0].vertices.size() / 2);

    // A see-through background is blended over what is there instead.
    worldCam.SetBackground({0, 0, 1, 0.5f});
    r.calls.clear();
    r.clears.clear();
    WorldRenderer::DrawCameras(r);
    EXPECT_TRUE(r.clears.empty());
    ASSERT_EQ(r.calls.size(), 3u);
    EXPECT_EQ(r.calls[0].vertices[0].color, (Color{0, 0, 1, 0.5f}));

    uiCam.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &worldCam);
}

TEST_F(WorldRendererTest, RendersADetachedTreeIntoATextureItFrames) {
    // A figure built outside any scene, as a portrait is made from a template.
    auto root = std::make_unique<SceneObject>("Portrait");
    auto head = std::make_unique<SceneObject>("Head");
    head->GetTransform().SetLocalPosition({3, 4, 0});
    auto& c = head->AddComponent<CircleShape>();
    c.SetRadius(1);
    c.SetColor({1, 0.5f, 0, 1});
    auto& body = root->AddComponent<RoundedRectShape>();
    body.SetSize({2, 3});
    root->AddChild(std::move(head));
    EXPECT_TRUE(Shape::All().empty());  // not in a scene: not drawn by the world pass

    CameraPose pose = WorldRenderer::FramingPose(*root, 1.0f);
    SizeI size{128, 128};
    for (Shape* s : WorldRenderer::ShapesOf(*root)) {
        for (Vec2 p : s->LocalMesh().points) {
            auto sp = pose.WorldToScreen(s->GetTransform().TransformPoint({p.x, p.y, 0}), size);
            ASSERT_TRUE(sp);
            EXPECT_GE(sp->x, -0.01f);
            EXPECT_LE(sp->x, 128.01f);
            EXPECT_GE(sp->y, -0.01f);
            EXPECT_LE(sp->y, 128.01f);
        }
    }
    RecordingRenderer r;
    TexturePtr t = WorldRenderer::RenderToTexture(r, *root, pose, size);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Width(), 128);
    EXPECT_TRUE(t->IsRenderTarget());
    EXPECT_EQ(r.RenderTarget(), nullptr);  // back on the screen afterwards
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_FALSE(r.calls[0].vertices.empty());
}

}  // namespace

namespace {

RoundedRectShape& Rect(const std::string& name, Vec3 pos, Vec2 size, Color color) {
    auto& r = SceneObject::Create(name).AddComponent<RoundedRectShape>();
    r.SetSize(size);
    r.SetCornerRadius(0);
    r.SetColor(color);
    r.GetTransform().SetLocalPosition(pos);
    return r;
}

// The colours of the calls' vertices, one entry per call.
std::vector<std::vector<Color>> CallColours(const RecordingRenderer& r) {
    std::vector<std::vector<Color>> out;
    for (const auto& c : r.calls) {
        std::vector<Color> colours;
        for (const Vertex& v : c.vertices)
            if (colours.empty() || !(colours.back() == v.color)) colours.push_back(v.color);
        out.push_back(colours);
    }
    return out;
}

}  // namespace

TEST_F(WorldRendererTest, ShapesOffTheViewOrCoveredWholeByALaterOpaqueShapeAreNotDrawn) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, glass{1, 1, 1, 0.5f};
    CameraPose pose;  // at z = -10, looking down +z
    Rect("wall", {0, 0, 0}, {4, 4}, red);                 // in front: covers what lies behind it
    Circle("behind the wall", {0, 0, 5}, green).SetRadius(0.5f);
    Circle("beside the wall", {3.5f, 0, 5}, blue).SetRadius(0.5f);
    Circle("far off to the side", {300, 0, 0}, blue);
    struct Case {
        const char* what;
        Color wall;
        std::vector<std::vector<Color>> calls;
    };
    const Case cases[] = {
        // Opaque: the hidden circle is left out, the one beside the wall stays.
        {"opaque wall", red, {{blue, red}}},
        // See-through: what lies behind shows, so it is drawn, in its own call.
        {"glass wall", glass, {{green, blue}, {glass}}},
    };
    auto& wall = *static_cast<RoundedRectShape*>(Shape::All()[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wall.SetColor(c.wall);
        RecordingRenderer r({540, 960});
        WorldRenderer::Draw(r, pose, Shape::All());
        EXPECT_EQ(CallColours(r), c.calls);
    }
}

TEST_F(WorldRendererTest, AShapeOnlyPartlyCoveredIsStillDrawn) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    Rect("wall", {0, 0, 0}, {4, 4}, red);
    Circle("peeks out", {2.8f, 0, 5}, green).SetRadius(0.5f);
    RecordingRenderer r({540, 960});
    WorldRenderer::Draw(r, CameraPose{}, Shape::All());
    EXPECT_EQ(CallColours(r), (std::vector<std::vector<Color>>{{green, red}}));
}

// A recorder standing in for a rasteriser that fills whole polygons.
class PolygonFillingRenderer : public RecordingRenderer {
public:
    using RecordingRenderer::RecordingRenderer;
    bool PrefersShapes() const override { return true; }
};

TEST_F(WorldRendererTest, AOneColourConvexShapeIsOnePolygonAlongItsOutline) {
    const Color orange{1, 0.5f, 0, 1};
    auto& ball = Circle("ball", {0, 0, 0}, orange);
    ball.SetRadius(2);
    ball.SetSegments(64);
    PolygonFillingRenderer r({540, 960});
    CameraPose pose;
    WorldRenderer::Draw(r, pose, Shape::All());
    const float radius = 2 * pose.FocalLength({540, 960}) / 10, cx = 270, cy = 480;
    ASSERT_EQ(r.polygons.size(), 1u);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(r.polygons[0].color, orange);
    EXPECT_GE(r.polygons[0].outline.size(), 64u);
    for (Vec2 p : r.polygons[0].outline) EXPECT_NEAR((p - Vec2{cx, cy}).Length(), radius, 0.5f);

    // See-through is one colour too; shaded and textured shapes keep their triangles.
    ball.SetColor({1, 0.5f, 0, 0.5f});
    PolygonFillingRenderer glass({540, 960});
    WorldRenderer::Draw(glass, pose, Shape::All());
    EXPECT_EQ(glass.polygons.size(), 1u);
    ball.SetColor(orange);
    ball.SetGradient(Gradient::Radial(Color::White(), orange));
    PolygonFillingRenderer shaded({540, 960});
    WorldRenderer::Draw(shaded, pose, Shape::All());
    EXPECT_TRUE(shaded.polygons.empty());
    EXPECT_FALSE(shaded.calls.empty());
    ball.SetGradient({});
    RecordingRenderer plain({540, 960});
    WorldRenderer::Draw(plain, pose, Shape::All());
    EXPECT_TRUE(plain.polygons.empty()) << "a renderer that fills triangles well gets triangles";
    EXPECT_FALSE(plain.calls.empty());
}

TEST_F(WorldRendererTest, AShapeThroughTheNearPlaneButWhollyToOneSideIsNotDrawn) {
    // A ground strip along the view direction, from behind the camera to far ahead.
    auto& strip = Rect("side strip", {0, 0, 0}, {2, 40}, Color::White());
    strip.GetTransform().SetLocalEulerAngles({90, 0, 0});
    CameraPose pose;
    for (float x : {-30.0f, 0.0f, 30.0f}) {
        SCOPED_TRACE("x = " + std::to_string(x));
        strip.GetTransform().SetLocalPosition({x, -2, 0});
        RecordingRenderer r({540, 960});
        WorldRenderer::Draw(r, pose, Shape::All());
        EXPECT_EQ(r.calls.empty(), x != 0) << "only the one in front of the camera shows";
    }
}
