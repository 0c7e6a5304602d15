/*
 * Starts the authored game scene on test data and checks the services its composition makes, how
 * they save, change state and report, and a play-through into the second level. A test calls
 * Launch() before the other helpers, since they go through the root and context it stores. Time
 * then moves by Frames() and Seconds(), so a test can look at the state between two steps. Several
 * signals and values are static, outside the scene's container, so tests connect to them before
 * launch or put them back at the end.
 */
#include "app/composition/GameSceneContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "debug/DebugKeys.h"
#include "debug/DebugService.h"
#include "framework/lite/SaveSystemJson.h"
#include "framework/lite/SaveSystemSettings.h"
#include "game/combat/LevelEnvironment.h"
#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "app/composition/CoreServicesInstaller.h"
#include "app/composition/GameInstaller.h"
#include "game/flow/GameStateService.h"
#include "game/flow/GameplayService.h"
#include "app/composition/JoystickInstaller.h"
#include "app/composition/OnScreenJoystick.h"
#include "game/flow/GameConfig.h"
#include "game/flow/Level.h"
#include "game/flow/MetaService.h"
#include "game/flow/MonsterCatalog.h"
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "game/flow/ZanGameControls.h"
#include "game/flow/ZanLevelManager.h"
#include "game/flow/ZanPlayerData.h"
#include "game/summoning/ZanSummonButton.h"
#include "game/summoning/ZanSummonHands.h"
#include "game/summoning/ZanSummonUI.h"
#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/di/SceneInjectable.h"
#include "platform/io/Storage.h"
#include "platform/native/ControllerRumble.h"
#include "platform/native/VirtualController.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/ui/Button.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/haptics/HapticService.h"
#include "services/haptics/UIHapticPopulator.h"
#include "tests/game/flow/PlayerProgressConnection.h"
#include "tests/support/TestEngine.h"

using Halvorn::Analytics::AnalyticsManager;

namespace {

// A scene component that asks for services, as the screens do.
class ServiceProbe : public engine::Component, public engine::Injectable<ServiceProbe> {
public:
    // Copies the state at the moment of injection. The state moves on to Intro a frame later, so a
    // stored Reload proves that injection came before that frame.
    void Construct(GameStateService& state, GameplayService& gameplay) {
        ++injections;
        stateService = &state;
        gameplayService = &gameplay;
        stateAtInjection = state.state.Value();
    }
    // Counts calls rather than setting a flag, so that a second injection of the same component
    // would show.
    int injections = 0;
    GameStateService* stateService = nullptr;
    GameplayService* gameplayService = nullptr;
    std::optional<GameState> stateAtInjection;
};

// Asks for a service that the scene alone does not cause to be made. It is added after start and
// injected by hand, so the test can see the service absent first and created afterwards.
class HapticProbe : public engine::Component, public engine::Injectable<HapticProbe> {
public:
    void Construct(HapticService& haptics) { service = &haptics; }
    HapticService* service = nullptr;
};

class GameSceneTest : public zan::testing::EngineTest {
protected:
    GameSceneTest() {
        // The root changes before the settings are reloaded, so that what is read next comes from
        // the test data and not from what an earlier test left loaded.
        engine::Content::SetRoot(ZAN_SOURCE_DIR "/tests/game/flow/data");
        Halvorn::Lite::SaveSystemSettings::Reload();
        Halvorn::Analytics::AnalyticsSettings::ResetInstance();
    }
    void TearDown() override {
        // The base class tears down first, while the test's content root and settings are still in
        // place; both are reset after it.
        EngineTest::TearDown();
        engine::Content::SetRoot("");
        Halvorn::Lite::SaveSystemSettings::Reload();
        Halvorn::Analytics::AnalyticsSettings::ResetInstance();
    }

    // The game scene as authored, plus the analytics installer (which the
    // test scene does not name) on the composition object, then put in the
    // scene. `author` adds to the tree before it goes into the scene.
    void Launch(const std::function<void(engine::SceneObject&)>& author = nullptr) {
        // The tree is built detached so that the extra components are on it before it enters the
        // scene. Start-up then treats them like authored ones, which is how the probe gets
        // injected without a call to InjectInto().
        std::unique_ptr<engine::SceneObject> tree = engine::Content::LoadTemplate("templates/GameScene")->Build();
        if (author) author(*tree);
        tree->Find("Composition")->AddComponent<Halvorn::Analytics::AnalyticsInstaller>();
        probe = &tree->Find("Game")->AddComponent<ServiceProbe>();
        // The scene takes ownership here. `root`, `context` and `probe` are plain pointers into
        // the tree and hold only as long as the scene keeps those objects.
        root = &Eng().Scenes().ActiveScene().AddRoot(std::move(tree));
        context = root->Find("Composition")->GetComponent<GameSceneContext>();
        ASSERT_NE(context, nullptr);
        ASSERT_NE(context->GetContainer(), nullptr);
    }
    engine::Container& Services() { return *context->GetContainer(); }
    GameState State() { return Services().Resolve<GameStateService>().state.Value(); }
    ZanFight& Fight() { return *root->Find("Game")->GetComponent<ZanFight>(); }
    ZanSummonUI& Panel() { return *root->Find("Summon UI")->GetComponent<ZanSummonUI>(); }
    engine::SceneObject& Hands() { return *root->Find("Hands"); }
    void Press(char sign) {
        // The button is found by its path, so 'A' clicks "Summon UI/Sign A". The click goes
        // straight to the button, without pointer input.
        engine::Button* button = root->Find(std::string("Summon UI/Sign ") + sign)->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->Click();
    }
    // Taps attack until the duel ends, then lets the post-battle delay pass.
    void FightToTheEnd() {
        // The limit turns a duel that never ends into a failed check instead of a hang: at most
        // 300 attacks with 3 frames after each, 900 frames in all.
        for (int i = 0; i < 300 && Fight().Active(); ++i) {
            Fight().PlayerAttack();
            Frames(3);
        }
        ASSERT_FALSE(Fight().Active());
        // The small extra time carries the clock past the delay rather than exactly onto it, where
        // rounding could decide whether it had elapsed.
        Seconds(ZanFight::PostBattleDelay + 0.05);
    }

    zan::testing::PlayerProgressConnection progress;
    engine::SceneObject* root = nullptr;
    GameSceneContext* context = nullptr;
    ServiceProbe* probe = nullptr;
};

TEST_F(GameSceneTest, CompositionMakesTheSharedServicesAtStart) {
    engine::LogCapture log;
    Launch();
    engine::Container& c = Services();
    EXPECT_TRUE(c.IsCreated<GameplayService>()) << "eager";
    EXPECT_TRUE(c.IsCreated<DebugService>());
    EXPECT_TRUE(c.IsCreated<GameStateService>());
    EXPECT_TRUE(c.IsCreated<MetaService>());
    EXPECT_FALSE(c.IsCreated<HapticService>()) << "made when first asked for";
    EXPECT_EQ(engine::Time::TargetFrameRate(), GameplayService::TargetFrameRate);
    EXPECT_EQ(log.Count("Reload"), 1);

    GameplayService& gameplay = c.Resolve<GameplayService>();
    EXPECT_EQ(gameplay.gameStateService, &c.Resolve<GameStateService>());
    EXPECT_EQ(gameplay.catalog, &c.Resolve<MonsterCatalog>());
    // The number comes from the test data's catalog, so a monster added there changes it.
    EXPECT_EQ(gameplay.catalog->monsters.size(), 3u);
    EXPECT_FLOAT_EQ(c.Resolve<GameConfig>().strongElementMultiplier, 1.2f);
    EXPECT_EQ(gameplay.money().Value(), 0) << "the gameplay view of \"money\" defaults to 0";

    // The cast is to a reference, so it throws std::bad_cast if the container holds another kind
    // of store, and the test fails here.
    auto& store = dynamic_cast<Halvorn::Lite::SaveSystemJson&>(c.Resolve<Halvorn::Lite::ISaveSystem>());
    EXPECT_NE(store.Path().find("SaveData"), std::string::npos);
    // The container must hand out the process-wide broker and not one of its own, or code using
    // Default() and injected code would not hear each other.
    EXPECT_EQ(&c.Resolve<engine::MessageBroker>(), &engine::MessageBroker::Default());
    EXPECT_EQ(&c.Resolve<OnScreenJoystick>(), root->Find("Composition/Joystick")->GetComponent<OnScreenJoystick>());
    EXPECT_TRUE(c.Resolve<AnalyticsManager>().ProvidersInitialized());

    // Scene components are injected once, before the first frame.
    EXPECT_EQ(probe->injections, 1);
    EXPECT_EQ(probe->stateService, &c.Resolve<GameStateService>());
    EXPECT_EQ(probe->gameplayService, &gameplay);
    EXPECT_EQ(probe->stateAtInjection, GameState::Reload);

    auto& hapticProbe = root->Find("Game")->AddComponent<HapticProbe>();
    context->InjectInto(hapticProbe);
    EXPECT_TRUE(c.IsCreated<HapticService>());
    EXPECT_EQ(hapticProbe.service, &c.Resolve<HapticService>());
}

TEST_F(GameSceneTest, ButtonsUnderAHapticPopulatorGiveTheClickCueWhileHapticsAreOn) {
    // Cues reach a plugged-in controller's rumble on desktop; 120 is a medium impact.
    engine::VirtualController pad;
    ASSERT_TRUE(pad.Attached());
    std::vector<int> amplitudes;
    // The signal is static and outlives the test, so the connection is scoped. Being declared
    // after `amplitudes`, it is also destroyed first, and the callback cannot run on a dead
    // vector.
    engine::ScopedConnection rumbled =
        engine::ControllerRumble::Rumbled().Add([&](int amplitude, int) { amplitudes.push_back(amplitude); });
    engine::Button* menuButton = nullptr;
    // The menu joins the tree before launch, so its populator is injected together with the scene.
    // The button's address is kept for clicking later and stays valid when its owner moves into
    // the tree.
    Launch([&](engine::SceneObject& tree) {
        auto menu = std::make_unique<engine::SceneObject>("Menu");
        menu->AddComponent<UIHapticPopulator>();
        auto play = std::make_unique<engine::SceneObject>("Play");
        menuButton = &play->AddComponent<engine::Button>();
        menu->AddChild(std::move(play));
        tree.AddChild(std::move(menu));
    });
    EXPECT_TRUE(Services().IsCreated<HapticService>()) << "the populator asked for the shared service at start";
    menuButton->Click();
    EXPECT_EQ(amplitudes, (std::vector<int>{120}));

    // A screen made after start-up is injected by the context on request.
    auto& later = engine::SceneObject::Create("Later");
    auto& laterButton = later.AddComponent<engine::Button>();
    context->InjectInto(later.AddComponent<UIHapticPopulator>());
    Seconds(0.3);  // past the bridge's cool-down
    laterButton.Click();
    EXPECT_EQ(amplitudes, (std::vector<int>{120, 120}));

    HapticService::HapticsEnabled().SetValue(false);
    Seconds(0.3);
    menuButton->Click();
    laterButton.Click();
    EXPECT_EQ(amplitudes, (std::vector<int>{120, 120})) << "nothing while the player's switch is off";
    // The switch is reached through a static function and not through this scene's container, so
    // it is put back on before the test ends.
    HapticService::HapticsEnabled().SetValue(true);
}

TEST_F(GameSceneTest, SaveStoreHasADigestAndAOneSecondWriteCooldown) {
    Launch();
    auto& store = Services().Resolve<Halvorn::Lite::ISaveSystem>();
    const std::string path = engine::Storage::PersistentDataPath() + "/SaveData";
    // The first write goes to disk at once, which is why the file can be checked without letting
    // time pass. The integer is stored as a quoted string, as the searches below show.
    store.SetValue<int>("probe", 1);
    ASSERT_TRUE(engine::Storage::FileExists(path));
    EXPECT_TRUE(engine::Storage::FileExists(path + "_hash"));
    // No time has passed since the first write, so this one falls within the cooldown and the file
    // still holds 1.
    store.SetValue<int>("probe", 2);
    EXPECT_NE(engine::Storage::ReadAllText(path).find("\"probe\":\"1\""), std::string::npos) << "held back";
    // 1.1 seconds is just past the one-second cooldown, so the next write reaches the file
    // straight away.
    Seconds(1.1);
    store.SetValue<int>("probe", 3);
    EXPECT_NE(engine::Storage::ReadAllText(path).find("\"probe\":\"3\""), std::string::npos);
}

TEST_F(GameSceneTest, StateGoesFromReloadToIntroOneFrameAfterStartAndAfterEachDebugReload) {
    engine::LogCapture log;
    Launch();
    std::vector<GameState> seen;
    // Subscribing delivers the current value at once, so Reload is recorded before a frame has
    // run.
    auto sub = Services().Resolve<GameStateService>().state.Subscribe([&](const GameState& s) { seen.push_back(s); });
    EXPECT_EQ(seen, std::vector<GameState>{GameState::Reload});
    Frames(1);
    EXPECT_EQ(seen, (std::vector<GameState>{GameState::Reload, GameState::Intro}));
    // Further frames must add nothing: the move to Intro happens once for each reload, not on each
    // frame.
    Frames(3);
    EXPECT_EQ(seen.size(), 2u);

    Eng().GetInput().PressKey(engine::Key::N);
    Frames(1);
    // Released before the next frame so that the key is not still down when the state should move
    // on to Intro.
    Eng().GetInput().ReleaseKey(engine::Key::N);
    EXPECT_EQ(State(), GameState::Reload);
    Frames(1);
    EXPECT_EQ(State(), GameState::Intro);
    const auto lines = log.Texts(engine::LogLevel::Info);
    // Launch and the debug key each led through Reload and then Intro, which makes two log lines
    // of either name.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Intro"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Reload"), 2);
}

TEST_F(GameSceneTest, DebugResetDeletesTheSavesAndReloads) {
    Launch();
    Frames(1);
    // Gives the reset something to delete. If the money file survived, the balance would not fall
    // back to its default below.
    ZanPlayerData::GiveMoney(50);
    ASSERT_TRUE(engine::Storage::DirectoryExists(SavedValue<>::ContextPath()));
    Eng().GetInput().PressKey(engine::Key::J);
    Frames(1);
    Eng().GetInput().ReleaseKey(engine::Key::J);
    // Only the default monsters' grant, made again at once, is saved anew.
    EXPECT_FALSE(engine::Storage::FileExists(SavedValue<>::ContextPath() + "/" + SavedKeys::Money));
    EXPECT_EQ(ZanPlayerData::Money(), ZanPlayerData::DefaultMoney);
    EXPECT_TRUE(engine::Storage::FileExists(SavedValue<>::ContextPath() + "/" + SavedKeys::UnlockedMonsters));
    EXPECT_EQ(State(), GameState::Reload);
    Frames(1);
    EXPECT_EQ(State(), GameState::Intro);
}

TEST_F(GameSceneTest, WinStateReportsTheMetaLevelAndMovesItOn) {
    Launch();
    auto& manager = Services().Resolve<AnalyticsManager>();
    std::vector<std::string> completed;
    auto conn = manager.GameFinishedStream().Add([&](std::string level, bool success, std::optional<float>) {
        // The stream also carries finished games that were not won; those are left out so that the
        // list holds wins alone.
        if (success) completed.push_back(level);
    });
    MetaService& meta = Services().Resolve<MetaService>();
    meta.currentLevel.SetValue(4);
    auto& states = Services().Resolve<GameStateService>();
    states.SetState(GameState::Win);
    // The level is reported before it moves on: 4 goes out, then the current level becomes 5.
    EXPECT_EQ(completed, std::vector<std::string>{"4"});
    EXPECT_EQ(meta.currentLevel.Value(), 5);
    // The state is Win already, and setting it again still counts as another win: 5 is reported
    // and the level becomes 6.
    states.SetState(GameState::Win);
    EXPECT_EQ(completed, (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(ZanGameControls::LastCompletedLevel(), 6) << "the same file as the level manager's record";
}

// From launch through a summon, won fights, the next fight and the next
// level, answering the flow the way the screens do.
TEST_F(GameSceneTest, PlaysFromLaunchThroughFightsIntoTheNextLevel) {
    engine::LogCapture log;
    // The start callbacks are kept instead of being called at once, so the test decides when the
    // intro is tapped and can check what is hidden until then.
    std::vector<ZanLevelManager::StartCallback> intro;
    int winScreens = 0;
    // Connected before Launch(), because the first intro request comes as early as the first
    // frame.
    engine::ScopedConnection introScreen =
        ZanLevelManager::ShowIntroScreen().Add([&](const ZanLevelManager::StartCallback& start) { intro.push_back(start); });
    engine::ScopedConnection winScreen = ZanLevelManager::WinScreenRequested().Add([&](ZanFight& fight) {
        ++winScreens;
        ZanPlayerData::GiveMoney(fight.CurrentReward().Coins);  // the win screen pays the fight's coins
    });
    Launch();
    const int startMoney = ZanPlayerData::Money();
    Frames(1);
    EXPECT_EQ(State(), GameState::Intro);
    EXPECT_TRUE(log.Contains("Monster Ember wasn't unlocked yet! Unlocking."));
    EXPECT_TRUE(log.Contains("Starting level Swamp at index 0, fight 0"));
    ASSERT_EQ(intro.size(), 1u);
    EXPECT_FALSE(Panel().Shown());
    EXPECT_FALSE(Hands().ActiveSelf());

    // Calling the stored callback stands for the player's tap; the summon panel and the hands
    // appear within the call.
    intro.back()();  // the intro tap
    ASSERT_TRUE(Panel().Shown());
    EXPECT_TRUE(Hands().ActiveSelf());
    // Previews: the 'A' sign leads towards Ember (AF); Spark (AI) is not owned.
    auto* signA = root->Find("Summon UI/Sign A")->GetComponent<ZanSummonButton>();
    EXPECT_EQ(signA->Previews().first, "pictures/Ember.bmp");
    EXPECT_EQ(signA->Previews().second, "");

    Press('A');
    EXPECT_EQ(Panel().Sequence(), "A");
    EXPECT_TRUE(root->Find("Hands/Effect A")->ActiveSelf());
    // The second sign completes the sequence AF, which is Ember. An owned monster is summoned at
    // once and the panel closes.
    Press('F');
    EXPECT_TRUE(log.Contains("Monster found: Ember"));
    EXPECT_FALSE(Panel().Shown());
    ASSERT_NE(Fight().Fighters().first, nullptr);
    EXPECT_EQ(Fight().Fighters().first->Name(), "Ember");

    // The summoned fighter is there already, but the duel becomes active only after the start
    // delay.
    Seconds(ZanFight::StartDelay + 0.05);
    ASSERT_TRUE(Fight().Active());
    FightToTheEnd();
    ASSERT_EQ(winScreens, 1);
    EXPECT_GT(ZanPlayerData::Money(), startMoney);
    EXPECT_EQ(ZanGameControls::LastCompletedLevel(), 0);

    // Continue: the next fight of the level starts at once.
    ZanGameControls::NextFight();
    ASSERT_TRUE(Panel().Shown());
    EXPECT_EQ(Fight().Fighters().second->Name(), "Tide");
    Press('F');
    Press('I');  // Tide is not owned: the panel starts over
    EXPECT_TRUE(log.Contains("Monster not yet unlocked: Tide"));
    EXPECT_TRUE(Panel().Shown());
    EXPECT_EQ(Panel().Sequence(), "");
    Press('A');
    Press('F');
    Seconds(ZanFight::StartDelay + 0.05);
    FightToTheEnd();
    ASSERT_EQ(winScreens, 2);

    // The third fight is the last of this level, so the NextFight() after it leads to a new level
    // instead of another fight.
    ZanGameControls::NextFight();
    Press('A');
    Press('F');
    Seconds(ZanFight::StartDelay + 0.05);
    FightToTheEnd();
    ASSERT_EQ(winScreens, 3);

    // No fight left: the next level waits behind the intro screen.
    ZanGameControls::NextFight();
    EXPECT_TRUE(log.Contains("Starting level Dunes at index 1, fight 0"));
    ASSERT_EQ(intro.size(), 2u);
    EXPECT_FALSE(Panel().Shown());
    Frames(1);  // the previous scenery goes at the end of the frame
    EXPECT_EQ(Level::EnvironmentInstance()->Name(), "Dunes");
    // This is the second callback, the one for Dunes; the first belonged to Swamp.
    intro.back()();
    EXPECT_TRUE(Panel().Shown());
    Press('A');
    Press('F');
    Seconds(ZanFight::StartDelay + 0.05);
    FightToTheEnd();
    EXPECT_EQ(winScreens, 4);
    // One won fight in Dunes is enough for the record to read 1, its level index, just as it read
    // 0 after Swamp's first fight.
    EXPECT_EQ(ZanGameControls::LastCompletedLevel(), 1);
}

}  // namespace
