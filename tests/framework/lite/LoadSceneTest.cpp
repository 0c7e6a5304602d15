/*
 * Tests two small pieces: a component that loads and unloads scenes by build index, and the
 * container that supplies the build number from a JSON document. The scene test uses a build list
 * of two, with Menu loaded at the start. The build number test points the content root at a
 * temporary folder and switches between cached and fresh values with Reload.
 */
#include "framework/lite/LoadScene.h"

#include <gtest/gtest.h>

#include "framework/lite/BuildNumberContainer.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class LoadSceneTest : public zan::testing::EngineTest {
protected:
    LoadSceneTest() {
        Eng().Scenes().SetBuildList({{"Menu", [](Scene&) { SceneObject::Create("MenuRoot"); }},
                                     {"Arena", [](Scene&) { SceneObject::Create("ArenaRoot"); }}});
        Eng().Scenes().LoadScene(0);
        loader = &SceneObject::Create("Controls").AddComponent<Halvorn::Lite::LoadScene>();
    }
    Halvorn::Lite::LoadScene* loader;
};

TEST_F(LoadSceneTest, AdditiveAddsNormalReplacesUnloadDropsAndUnknownIndicesAreIgnored) {
    loader->LoadSceneAdditive(1);
    EXPECT_NE(Eng().Scenes().FindScene("Menu"), nullptr);
    EXPECT_NE(Eng().Scenes().FindScene("Arena"), nullptr);
    loader->UnloadScene(1);
    // An unload takes effect with the next frame, whereas the additive load above is visible at
    // once.
    Frames(1);
    EXPECT_EQ(Eng().Scenes().FindScene("Arena"), nullptr);

    LogCapture log;
    // With two scenes in the list, 7 lies past the end and -1 before the start. Each call logs one
    // line and leaves Menu loaded.
    loader->LoadSceneNormal(7);
    loader->UnloadScene(-1);
    EXPECT_EQ(log.Count("No scene at build index"), 2);
    EXPECT_NE(Eng().Scenes().FindScene("Menu"), nullptr);

    loader->LoadSceneNormal(1);
    Frames(1);
    EXPECT_EQ(Eng().Scenes().FindScene("Menu"), nullptr);
    EXPECT_NE(Eng().Scenes().FindScene("Arena"), nullptr);
}

TEST_F(LoadSceneTest, TheBuildNumberComesFromItsDocumentOrIsZeroWithALogLine) {
    using Halvorn::Lite::Utils::BuildNumberContainer;
    const std::string root = DataDir() + "/content";
    Storage::CreateDirectory(root + "/resources/Halvorn");
    Storage::SetContentRoot(root);
    // Drops a container that an earlier test may have loaded, so that the next access looks into
    // the new root, where the document does not exist yet.
    BuildNumberContainer::Reload();
    {
        LogCapture log;
        EXPECT_EQ(BuildNumberContainer::Instance()->BuildNumber(), 0);
        EXPECT_TRUE(log.Contains("HALVORN LITE: There's no build number container. Creating a new one."));
    }
    Storage::WriteAllText(root + "/resources/Halvorn/BuildNumber.json", R"({"_buildNumber": 42})");
    EXPECT_EQ(BuildNumberContainer::Instance()->BuildNumber(), 0) << "loaded once per run";
    BuildNumberContainer::Reload();
    EXPECT_EQ(BuildNumberContainer::Instance()->BuildNumber(), 42);
    Storage::SetContentRoot("");
    // Drops the cached 42, which would otherwise stay for the rest of the run.
    BuildNumberContainer::Reload();
}

}  // namespace
