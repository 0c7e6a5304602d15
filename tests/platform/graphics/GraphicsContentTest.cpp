/*
 * Loads object templates from JSON files and checks that the authored fields reach the components.
 * The fixture points Content at a temporary directory, Write puts a file there, and a test then
 * loads it by its path without the extension. A bad field value must make loading fail with an
 * error that names the field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/Content.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CircleShape.h"
#include "platform/graphics/PolygonShape.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class GraphicsContentTest : public zan::testing::EngineTest {
protected:
    zan::testing::TempDir dir;
    GraphicsContentTest() { Content::SetRoot(dir.Path()); }
    ~GraphicsContentTest() override {
        // Content's root and cache outlast a single test, so both are reset; otherwise a later
        // test could get a template from this directory.
        Content::ClearCache();
        Content::SetRoot("");
    }
    void Write(const std::string& rel, const std::string& text) {
        auto p = std::filesystem::path(dir.Path()) / rel;
        // Opening an output file does not create missing folders such as templates.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
};

TEST_F(GraphicsContentTest, ShapesAndCamerasComeFromAuthoredFields) {
    Write("templates/Blob.json", R"({
        "name": "Blob", "layer": "BootCamp",
        "components": [
            {"type": "CircleShape", "_radius": 2, "_color": "#ff0000", "_sortOrder": 3,
             "_gradient": {"kind": "Radial", "from": "#ffffff", "to": "#000000"}},
            {"type": "Camera", "_fieldOfView": 40, "_layers": ["BootCamp"], "_depth": 2}],
        "children": [{"name": "Fin", "components": [
            {"type": "PolygonShape", "_points": [[0, 0], [1, 0], [0, 1]]}]}]
    })");
    auto& blob = Content::LoadTemplate("templates/Blob")->Instantiate();
    auto* circle = blob.GetComponent<CircleShape>();
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->Radius(), 2);
    EXPECT_EQ(circle->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(circle->SortOrder(), 3);
    EXPECT_EQ(circle->GetGradient().kind, Gradient::Kind::Radial);
    // Point 0 is the circle's centre, where a radial gradient starts.
    EXPECT_NEAR(circle->LocalMesh().shades[0], 0, 1e-5f);  // the authored gradient shapes the mesh
    auto* cam = blob.GetComponent<Camera>();
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->FieldOfView(), 40);
    EXPECT_EQ(cam->Depth(), 2);
    EXPECT_TRUE(cam->SeesLayer("BootCamp"));
    // An authored layer list limits the camera to the layers it names.
    EXPECT_FALSE(cam->SeesLayer("Default"));
    auto* fin = blob.Find("Fin")->GetComponent<PolygonShape>();
    ASSERT_TRUE(fin);
    EXPECT_EQ(fin->Points().size(), 3u);
    // The circle on Blob and the polygon on its child Fin; the camera is not a shape.
    EXPECT_EQ(Shape::All().size(), 2u);
}

TEST_F(GraphicsContentTest, ABadFieldNamesItsPlace) {
    Write("templates/Bad.json", R"({"name": "Bad", "components": [
        {"type": "CircleShape", "_gradient": {"kind": "Spiral"}}]})");
    try {
        Content::LoadTemplate("templates/Bad");
        // Reached only if the bad value was accepted.
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("kind"), std::string::npos) << e.what();
    }
}

}  // namespace
