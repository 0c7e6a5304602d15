// What a fight shows stays inside the part of the screen the HUD leaves
// free: every monster kind, wings and all, at either place of every arena's
// fight scene, as its fight camera sees it on the portrait screen; and every
// damage number, at each of its places, up to the top of its rise, below the
// HUD's top bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/combat/FightScene.h"
#include "game/combat/LevelEnvironment.h"
#include "game/combat/presentation/FloatingDamageNumber.h"
#include "game/combat/presentation/MonsterEffectsTuning.h"
#include "game/combat/presentation/WorldText.h"
#include "game/combat/presentation/ZanMonsterEffects.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/CameraPose.h"
#include "platform/graphics/Shape.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

// A portrait screen, 540 wide and 960 high. The fight cameras' aspect and the conversion to pixels
// both use it, so the limits below are in the same pixels.
constexpr SizeI kScreen{540, 960};
constexpr float kMargin = 6;  // pixels kept free at the screen's sides

struct Extent {
    // The limits start inside out, so the first point added sets all four sides. An extent without
    // points stays that way.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    void Add(Vec3 s) {
        // Screen y grows downwards, so the top is the smallest y and the bottom the largest.
        left = std::min(left, s.x), right = std::max(right, s.x);
        top = std::min(top, s.y), bottom = std::max(bottom, s.y);
    }
};

// Screen extent of every active shape under `root` seen from `pose`.
Extent ShapesOnScreen(const SceneObject& root, const CameraPose& pose) {
    // Takes each mesh point from the shape's own space to the world and then to the screen. A
    // point for which the camera gives no screen position is left out.
    Extent e;
    for (Shape* shape : root.GetComponentsInChildren<Shape>())
        for (Vec2 p : shape->LocalMesh().points)
            if (auto s = pose.WorldToScreen(shape->GetTransform().TransformPoint({p.x, p.y, 0}), kScreen)) e.Add(*s);
    return e;
}

class PlayAreaTest : public zan::testing::EngineTest {
protected:
    PlayAreaTest() {
        // The screen size is set before a test creates the HUD, and the root points at the shipped
        // content, since it is the real arenas and monsters that have to fit.
        Screen::SetSize(kScreen.w, kScreen.h);
        Content::SetRoot(ZAN_SOURCE_DIR "/content");
    }
    ~PlayAreaTest() override { Content::SetRoot(""); }
};

TEST_F(PlayAreaTest, MonstersAndDamageNumbersStayInsideThePlayArea) {
    // The HUD's top bar, in pixels at this screen's scale of 1.
    SceneObject& hud = Content::LoadTemplate("templates/ui/FightHUD")->Instantiate();
    // At a scale of 1 the bar's height is also the y of its lower edge, so it serves as the upper
    // limit for all that follows.
    const float hudBottom = hud.Find("TopUI")->GetComponent<RectTransform>()->SizeDelta().y;
    ASSERT_GT(hudBottom, 0);
    const auto tuning = Content::LoadAsset<MonsterEffectsTuning>("tuning/MonsterEffects");
    SceneObject& numberTemplate = Content::LoadTemplate("templates/effects/DamageNumber")->Instantiate();
    // The template is instantiated to read its rise and line height, so the check follows the
    // content when those are tuned.
    const float rise = numberTemplate.GetComponent<FloatingDamageNumber>()->_riseDistance;
    // Half a line is added so that the upper edge of the text is checked and not its middle.
    const float textHalf = numberTemplate.GetComponentInChildren<WorldText>()->LineHeight() / 2;
    Frames(1);

    int checked = 0;
    for (const char* arena : {"templates/arenas/StormMeadow", "templates/arenas/EmberPeaks", "templates/arenas/FrostVale"}) {
        SceneObject& scenery = Content::LoadTemplate(arena)->Instantiate();
        Frames(1);
        for (const auto& sceneRef : scenery.GetComponent<LevelEnvironment>()->FightScenes()) {
            FightScene* scene = sceneRef.Get();
            ASSERT_NE(scene, nullptr);
            // The cast keeps the division from being done in integers, where 540 / 960 would be 0
            // instead of 0.5625.
            const CameraPose pose = scene->FightSceneCamera->GetComponent<VirtualCamera>()->Pose(
                static_cast<float>(kScreen.w) / kScreen.h);
            for (const char* kind : {"Cindermaw", "Emberwing", "Frostfang", "Glacierhorn", "Gustling", "Pyreling",
                                     "Shardbat", "Steamback", "Stormwisp", "Thunderhog"})
                for (SceneObject* place : {scene->PlayerPosition.Get(), scene->MainEnemyPosition.Get()}) {
                    SCOPED_TRACE(std::string(arena) + " / " + scene->Object().Name() + " / " + kind + " at " +
                                 place->Name());
                    SceneObject& monster = Content::LoadTemplate(std::string("templates/monsters/") + kind)->Instantiate(place);
                    // Measured right after creation, before a frame runs, so this is the monster
                    // as authored and not a moment of an animation.
                    const Extent e = ShapesOnScreen(monster, pose);
                    EXPECT_GE(e.left, kMargin) << "cut off at the left edge";
                    EXPECT_LE(e.right, kScreen.w - kMargin) << "cut off at the right edge";
                    EXPECT_GE(e.top, hudBottom) << "behind the HUD's top bar";
                    auto* effects = monster.GetComponentInChildren<ZanMonsterEffects>();
                    ASSERT_NE(effects, nullptr);
                    // A monster without a hit position of its own is hit at its origin.
                    const Vec3 hit = effects->_hitPosition ? effects->_hitPosition->GetTransform().Position()
                                                           : monster.GetTransform().Position();
                    for (const Vec3& offset : tuning->DamageNumberSpread) {
                        // The highest point a number reaches: the hit position, plus the offset it
                        // starts at, its rise and half its line, then moved by one of the spread
                        // offsets.
                        const Vec3 top = hit + Vec3::Up() * (tuning->DamageNumberRise + rise + textHalf) + offset;
                        auto s = pose.WorldToScreen(top, kScreen);
                        ASSERT_TRUE(s);
                        EXPECT_GE(s->y, hudBottom) << "a damage number rises behind the HUD's top bar";
                        EXPECT_GE(s->x, kMargin);
                        EXPECT_LE(s->x, kScreen.w - kMargin);
                    }
                    Destroy(&monster);
                    ++checked;
                }
            // Destroyed monsters go when a frame runs, so the twenty made for this fight scene are
            // cleared together before the next one. Until then they do not disturb each other,
            // since each is measured from its own root.
            Frames(1);
        }
        Destroy(&scenery);
        Frames(1);
    }
    // Three arenas, three fight scenes, ten kinds and two places make 180. The count fails if a
    // loop ran over fewer scenes than that, which would otherwise pass unnoticed.
    EXPECT_EQ(checked, 3 * 3 * 10 * 2) << "every arena's three fight scenes";
}

}  // namespace
