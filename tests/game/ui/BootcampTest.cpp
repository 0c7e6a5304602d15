// The authored roster over the shipped catalog: cards, stage, stat panel and
// its purchases, as a player taps them.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>

#include "game/combat/CombatAuthoring.h"
#include "game/combat/ZanMonster.h"
#include "game/combat/ZanMonsterLevel.h"
#include "game/flow/MonsterCatalog.h"
#include "game/saved/SavedKeys.h"
#include "game/flow/ZanGameControls.h"
#include "game/flow/ZanPlayerData.h"
#include "game/summoning/MonsterPictures.h"
#include "game/ui/Bootcamp.h"
#include "game/ui/BootcampMonsterCard.h"
#include "game/ui/ZanMonsterStatDisplay.h"
#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/core/Find.h"
#include "platform/io/Storage.h"
#include "platform/locale/Localization.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/WendrelMax.h"
#include "services/ads/AdManager.h"
#include "tests/game/flow/PlayerProgressConnection.h"
#include "tests/game/ui/UITestSupport.h"
#include "tests/support/ShippedTexts.h"

using namespace engine;

namespace zan::testing {
namespace {

// Opens the roster on the shipped content, with simulated rewarded ads that last one second. The
// helpers find cards, labels and buttons by object name, so the names in the templates are part of
// what these tests rely on. Most actions are taps at a screen position, which take the same way
// through the UI as a player's.
class BootcampTest : public UIFixture {
protected:
    // Declared first, so it is in place before the constructor body runs and is destroyed after
    // the other members of this class.
    PlayerProgressConnection progress;
    BootcampTest() {
        sim.readiness = AdSimulatorSettings::Readiness::AlwaysReady;
        sim.rewardedSeconds = 1;
        AdMediationSdk::Configure(sim);
        LoadShippedTexts();
        // Content and the pictures are shared by the whole process, so both are emptied before and
        // after a test, and the root is set back in the destructor.
        Content::SetRoot(ZAN_SOURCE_DIR "/content");
        Content::ClearCache();
        MonsterPictures::Clear();
    }
    ~BootcampTest() override {
        MonsterPictures::Clear();
        Content::SetRoot("");
        Content::ClearCache();
    }

    // The roster and the game controls over the shipped catalog, Emberwing
    // owned (the default monster); `codes` are saved first.
    void Open(const SavedIntDictionary& codes = {}, int money = ZanPlayerData::DefaultMoney) {
        // A code of 0 or more is the level of an owned kind, counted from zero, so a card shows
        // one more: code 0 reads "lvl 1". A code of -1 is a kind on offer and -2 a locked one.
        for (auto& [kind, code] : codes) ZanPlayerData::SetMonsterLevel(kind, code);
        ZanPlayerData::MoneyAmount().SetValue(money);
        auto& game = SceneObject::Create("Game");
        // The object is kept inactive while its fields are filled, so the controls start with the
        // catalog and the default monster already set.
        game.SetActive(false);
        auto& controls = game.AddComponent<ZanGameControls>();
        controls._playerMonsterCatalog = Content::LoadAsset<MonsterCatalog>("catalogs/PlayerCatalog");
        controls._defaultMonsters.emplace_back(Content::LoadTemplate("templates/monsters/Emberwing"));
        game.SetActive(true);
        Content::LoadTemplate("templates/ui/AdScreen")->Instantiate();
        bootcamp = Content::LoadTemplate("templates/ui/Bootcamp")->Instantiate().GetComponent<Bootcamp>();
        panel = FindComponent<ZanMonsterStatDisplay>(true);
        Frames(2);
        // The roster is closed and shown again, so a test begins with a full visit and not with
        // the state the template happens to have when it is made.
        bootcamp->Close();
        Frames(1);
        bootcamp->ShowBootcamp();
        Frames(2);
    }
    BootcampMonsterCard& Card(const std::string& kind) {
        for (auto* c : FindComponents<BootcampMonsterCard>(true))
            if (c->Object().Name() == "Card_" + kind) return *c;
        // There is no reference to return for a missing card, so the throw ends the test and names
        // the kind.
        throw std::runtime_error("no card for " + kind);
    }
    std::string CardLabel(const std::string& kind) {
        return Card(kind).Object().Find("Status")->GetComponent<Text>()->GetText();
    }
    std::string PanelText(const char* child) {
        return panel->Object().Find(child)->GetComponent<Text>()->GetText();
    }
    void TapControl(const std::string& name) {
        Button* b = UI::FindButton(name);
        // A failed ASSERT leaves this helper but not the test that called it: the tap is skipped
        // and the test goes on with the failure recorded.
        ASSERT_NE(b, nullptr) << name << " is not there";
        ASSERT_TRUE(b->IsInteractable()) << name;
        Tap(UI::ScreenCentre(*b));
    }
    bool Shown(const std::string& name) {
        Button* b = UI::FindButton(name);
        return b && b->IsInteractable();
    }
    // The upgrade-area items shown, as "coin", "ad", "max" and "unlock"; a
    // coin button that cannot be pressed yet as "coin (not yet)".
    std::string UpgradeArea() {
        // The items are joined in a fixed order, so one comparison also catches an item too many:
        // a coin and an ad button shown together would read "coin ad".
        std::string shown;
        for (auto [name, tag] : {std::pair{"UpgradeCoinButton", "coin"}, std::pair{"UpgradeAdButton", "ad"},
                                 std::pair{"MaxLevel", "max"}, std::pair{"UnlockAdButton", "unlock"}}) {
            SceneObject* item = panel->Object().Find(name);
            if (!item->ActiveSelf()) continue;
            shown += std::string(shown.empty() ? "" : " ") + tag;
            // An item without a button, as a plain badge can be, gets no suffix.
            if (Button* b = item->GetComponent<Button>(); b && !b->IsInteractable()) shown += " (not yet)";
        }
        return shown;
    }
    int Level(const std::string& kind) { return ZanPlayerData::GetMonsterLevel(kind); }

    AdSimulatorSettings sim;
    Bootcamp* bootcamp = nullptr;
    ZanMonsterStatDisplay* panel = nullptr;
};

TEST_F(BootcampTest, EveryCatalogKindHasACardWithItsPictureNameAndStatus) {
    Open({{"Gustling", -1}, {"Cindermaw", -2}});
    const MonsterCatalog& catalog = *ZanGameControls::MonsterCatalog();
    for (std::size_t i = 0; i < catalog.monsters.size(); ++i) {
        const std::string name = catalog.MonsterAt(i)->Name();
        BootcampMonsterCard& card = Card(name);
        EXPECT_TRUE(card.Object().Find("Picture")->GetComponent<UIImage>()->GetTexture()) << name << "'s picture";
        EXPECT_EQ(card.Object().Find("Name")->GetComponent<Text>()->GetText(), name);
    }
    struct Case {
        const char* kind;
        const char* label;
        bool locked, available;
    };
    // Emberwing and Frostfang have no saved code here. The first is owned as the default monster,
    // and the second reads as locked, just like Cindermaw with its saved -2.
    for (const Case& c : {Case{"Emberwing", "lvl 1", false, false}, Case{"Gustling", "AVAILABLE", false, true},
                          Case{"Cindermaw", "LOCKED", true, false}, Case{"Frostfang", "LOCKED", true, false}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(CardLabel(c.kind), c.label);
        EXPECT_EQ(Card(c.kind).Object().Find("Locked")->ActiveSelf(), c.locked);
        EXPECT_EQ(Card(c.kind).Object().Find("Available")->ActiveSelf(), c.available);
    }
    EXPECT_FALSE(panel->Shown()) << "hidden until a card is selected";
}

TEST_F(BootcampTest, SelectingACardPutsItsMonsterOnTheStageAndShowsItsStats) {
    Open();
    TapControl("Card_Emberwing");
    ASSERT_TRUE(panel->Shown());
    EXPECT_EQ(PanelText("Name"), "Emberwing");
    EXPECT_EQ(PanelText("Level"), "lvl 1");
    EXPECT_EQ(PanelText("Health"), "HP 100");
    EXPECT_EQ(PanelText("Damage"), "ATK 10");
    EXPECT_EQ(PanelText("CostPanel/Cost"), "100");
    EXPECT_EQ(UpgradeArea(), "coin") << "200 coins afford the first upgrade";

    ZanMonster* ember = Card("Emberwing").Instance();
    ASSERT_NE(ember, nullptr);
    EXPECT_TRUE(ember->Object().ActiveInHierarchy());
    Seconds(1.5);  // it pops in
    EXPECT_EQ(ember->Object().Layer(), Bootcamp::StageLayer) << "drawn by the stage camera only";
    EXPECT_EQ(ember->Object().Parent(), bootcamp->_monsterSpot.Get());

    // Gustling has no saved code and is locked, but selecting it still starts its summon on the
    // stage. The next tap leaves it straight away, which sets up the interrupted summon checked
    // below.
    TapControl("Card_Gustling");
    EXPECT_FALSE(ember->Object().ActiveSelf()) << "the other card's monster leaves the stage";
    EXPECT_FALSE(Card("Emberwing").Object().Find("Selected")->ActiveSelf());
    EXPECT_TRUE(Card("Gustling").Object().Find("Selected")->ActiveSelf());
    EXPECT_FALSE(panel->Shown()) << "a locked kind has no stats to show";
    TapControl("Card_Emberwing");
    EXPECT_EQ(Card("Emberwing").Instance(), ember) << "made once, shown again";
    // Long enough for the summon that was cut short to have put Gustling on the stage, had it not
    // been cancelled.
    Seconds(3.5);
    EXPECT_TRUE(ember->Object().ActiveSelf());
    ZanMonster* gustling = Card("Gustling").Instance();
    ASSERT_NE(gustling, nullptr);
    EXPECT_FALSE(gustling->Object().ActiveSelf()) << "left while its summon was under way, it stays off the stage";
    EXPECT_EQ(ember->GetTransform().LocalPosition(), Vec3::Zero()) << "on its spot";
    TapControl("Card_Gustling");
    Seconds(1.5);
    EXPECT_EQ(gustling->GetTransform().LocalScale(), Vec3::One()) << "its pop-in, cut short before, starts over in full";
}

// A locked kind's card says how to get it; the hint under the panel is away
// while the panel shows.
TEST_F(BootcampTest, ALockedCardSaysThatBeatingTheKindInAFightOffersIt) {
    Open();
    Text* hint = bootcamp->Object().Find("Pick")->GetComponent<Text>();
    // Taken from the template before the first tap overwrites it, so the wording can change
    // without touching this test.
    const std::string pick = hint->GetText();
    EXPECT_TRUE(hint->Object().ActiveSelf());
    TapControl("Card_Gustling");
    EXPECT_FALSE(panel->Shown());
    EXPECT_TRUE(hint->Object().ActiveSelf());
    EXPECT_EQ(hint->GetText(), "Gustling is locked: beat it in a fight and it is offered to you");
    TapControl("Card_Emberwing");
    EXPECT_TRUE(panel->Shown());
    EXPECT_FALSE(hint->Object().ActiveSelf()) << "nothing shows through the panel";
    bootcamp->Close();
    Frames(1);
    bootcamp->ShowBootcamp();
    Frames(2);
    EXPECT_TRUE(hint->Object().ActiveSelf());
    EXPECT_EQ(hint->GetText(), pick) << "a new visit starts with the authored hint";
}

// The coin count stays on one line in its box, clear of the title, up to the
// largest count the player data holds, in both languages.
TEST_F(BootcampTest, TheCoinCountFitsItsBoxUpToTheLargestCount) {
    for (const char* language : {"en", "zh"})
    for (int money : {99999, 100000, 12345678, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(money));
        Localization::SetLanguage(language);
        Open({}, money);
        Seconds(1.5);  // the count rolls to the amount
        Text* amount = bootcamp->Object().Find("Coins/Amount")->GetComponent<Text>();
        // Stops the pass here if the count is still rolling, since the width measured below would
        // then belong to a smaller number.
        ASSERT_EQ(amount->GetText(), Localization::FormatNumber(money)) << "the amount, grouped as the language writes it";
        EXPECT_LE(amount->ShownWidth(), RectTransform::LayoutOf(amount->Object()).rect.w);
        const RectF coins = RectTransform::LayoutOf(*bootcamp->Object().Find("Coins")).CanvasRect();
        Text* title = bootcamp->Object().Find("Title")->GetComponent<Text>();
        const RectF titleBox = RectTransform::LayoutOf(title->Object()).CanvasRect();
        // The title is centred in its box, so its right end is the box's left edge plus half of
        // the box width and text width together: a box at 0 that is 400 wide with a text of 200
        // ends at 300.
        const float titleRight = titleBox.x + (titleBox.w + title->ShownWidth()) / 2;
        EXPECT_LT(titleRight, coins.x) << "the title runs into the coins";
        // Open makes a new roster in the next pass, so this one goes first, and the frame lets the
        // removal take effect.
        Destroy(&bootcamp->Object());
        Frames(1);
    }
}

TEST_F(BootcampTest, ACoinUpgradePaysSavesTheLevelAndRelabelsCardAndPanel) {
    Open();
    TapControl("Card_Emberwing");
    Seconds(0.5);
    TapControl("UpgradeCoinButton");
    // The default 200 coins less the first cost of 100. The next level costs 110, so the 100 left
    // are too few to buy it but more than the half, 55, that an advertisement needs.
    EXPECT_EQ(ZanPlayerData::Money(), 100);
    EXPECT_EQ(Level("Emberwing"), 1);
    // Reads the save file itself, so the test shows that the upgrade was written at once and not
    // just kept in memory.
    EXPECT_EQ(Storage::ReadAllText(DataDir() + "/save3/" + SavedKeys::UnlockedMonsters), R"({"Emberwing":1})");
    EXPECT_EQ(CardLabel("Emberwing"), "lvl 2");
    EXPECT_EQ(PanelText("Level"), "lvl 2");
    EXPECT_EQ(PanelText("Health"), "HP 103");
    EXPECT_EQ(PanelText("Damage"), "ATK 10.3");
    EXPECT_EQ(PanelText("CostPanel/Cost"), "110");
    EXPECT_EQ(UpgradeArea(), "ad") << "100 coins do not buy the next level, but an advertisement tops them up";

    // Coins earned meanwhile: the next refresh offers the coin button again.
    ZanPlayerData::GiveMoney(500);
    TapControl("Card_Emberwing");
    EXPECT_EQ(UpgradeArea(), "coin");
    // A coin upgrade that cannot be paid changes nothing.
    ZanPlayerData::UseMoney(ZanPlayerData::Money());
    // Calls the panel directly, because with no coins there is no working button to tap. The
    // argument false asks for the coin way of paying.
    panel->UpgradeCurrentMonster(false);
    EXPECT_EQ(Level("Emberwing"), 1);
}

// An advertisement tops the coins up once they reach half the cost: it
// takes them all and pays the rest. With fewer, the coin button waits.
TEST_F(BootcampTest, AnAdUpgradeTopsUpHalfTheCostAndAFailedAdChangesNothing) {
    Open({}, 49);
    TapControl("Card_Emberwing");
    EXPECT_EQ(UpgradeArea(), "coin (not yet)") << "49 coins are under half of 100";
    // 49 and 11 make 60, past the half of 100. The panel does not follow the coins by itself here,
    // so the card is tapped again to refresh it.
    ZanPlayerData::GiveMoney(11);
    TapControl("Card_Emberwing");
    ASSERT_EQ(UpgradeArea(), "ad");
    // An offer that has just come up ignores taps for a moment, so the test waits before it
    // presses the button.
    Seconds(0.5);
    TapControl("UpgradeAdButton");
    Frames(2);
    TapControl("AdCloseButton");  // closed early: no reward
    Seconds(0.5);
    EXPECT_EQ(Level("Emberwing"), 0);
    EXPECT_EQ(ZanPlayerData::Money(), 60);

    // The failed ad left the offer standing, so the same button works again. This time the ad runs
    // to its end, and the 60 coins are taken although the cost is 100.
    TapControl("UpgradeAdButton");
    Seconds(sim.rewardedSeconds + 0.5);
    EXPECT_EQ(Level("Emberwing"), 1);
    EXPECT_EQ(ZanPlayerData::Money(), 0) << "the advertisement took the coins towards the cost";
    EXPECT_EQ(CardLabel("Emberwing"), "lvl 2");
    EXPECT_EQ(UpgradeArea(), "coin (not yet)") << "no second advertisement on no coins";
}

// Before any advertisement is ready (the first seconds after launch), the
// roster's advertisement buttons say they are loading and take no tap; they
// come to life as soon as one is.
TEST_F(BootcampTest, AdButtonsWithNoAdReadySayTheyAreLoading) {
    sim.readiness = AdSimulatorSettings::Readiness::NeverReady;
    AdMediationSdk::Configure(sim);
    // 60 coins are over half of Emberwing's first cost of 100 and bring up its ad upgrade, while
    // Frostfang with code -1 brings up the ad unlock. Both ad buttons can thus be reached by
    // choosing a card.
    Open({{"Frostfang", -1}}, 60);
    for (auto [card, name, ready] : {std::tuple{"Card_Emberwing", "UpgradeAdButton", "AD: UPGRADE"},
                                     std::tuple{"Card_Frostfang", "UnlockAdButton", "AD: UNLOCK"}}) {
        SCOPED_TRACE(name);
        // The pass before ended with ads ready, so the service is set back before the card is
        // tapped.
        sim.readiness = AdSimulatorSettings::Readiness::NeverReady;
        AdMediationSdk::Configure(sim);
        TapControl(card);
        Frames(2);
        Button* ad = UI::FindButton(name);
        ASSERT_NE(ad, nullptr);
        EXPECT_FALSE(ad->IsInteractable());
        EXPECT_EQ(ad->Object().Find("Label")->GetComponent<Text>()->GetText(), "AD LOADING...");
        // Hidden while it waits (another card chosen), it comes back ready.
        ad->Object().SetActive(false);
        sim.readiness = AdSimulatorSettings::Readiness::AlwaysReady;
        AdMediationSdk::Configure(sim);
        // The ad becomes ready while the button is inactive, so the button has to look at the
        // service again when it is shown and cannot count on having seen the change.
        Frames(2);
        ad->Object().SetActive(true);
        Frames(1);
        EXPECT_TRUE(ad->IsInteractable());
        EXPECT_EQ(ad->Object().Find("Label")->GetComponent<Text>()->GetText(), ready);
    }
}

// Right after a coin upgrade the advertisement's offer comes up where the
// finger is: the second tap of a quick double tap does not start an ad.
TEST_F(BootcampTest, TheAdOfferThatReplacesTheCoinButtonIgnoresAQuickSecondTap) {
    Open({}, 160);
    TapControl("Card_Emberwing");
    Seconds(0.5);
    Button* coin = UI::FindButton("UpgradeCoinButton");
    ASSERT_NE(coin, nullptr);
    // The position is kept, not the button: after the upgrade the coin button gives way to the ad
    // button, and the later taps must land on whatever is there then.
    const Vec2 finger = UI::ScreenCentre(*coin);
    Tap(finger);
    ASSERT_EQ(Level("Emberwing"), 1);
    ASSERT_EQ(UpgradeArea(), "ad") << "60 coins are over half the next cost";
    // The second tap comes 0.1 seconds after the swap and must be ignored. The third comes half a
    // second and a few frames later and must count, so the guard has to end between the two.
    Seconds(0.1);
    Tap(finger);
    Frames(2);
    EXPECT_FALSE(AdMediationSdk::IsShowingAd()) << "the double tap's second half";
    Seconds(0.5);
    Tap(finger);
    Frames(2);
    EXPECT_TRUE(AdMediationSdk::IsShowingAd()) << "a deliberate tap";
}

// The rule the panel shows, for a table of 100 and 200 coins and a last row.
TEST_F(BootcampTest, TheOfferFollowsTheCoinsAgainstTheCost) {
    ZanMonsterLevel table;
    // The last row's cost of 0 is not a price: level 2 has no row after it and gives MaxLevel,
    // however many coins there are.
    for (int cost : {100, 200, 0}) {
        ZanMonsterLevel::LevelDetails row;
        row.UpgradeCost = cost;
        CombatAuthoring::AddRow(table, row);
    }
    using Offer = ZanMonsterStatDisplay::UpgradeOffer;
    // The share times the cost is the least that an advertisement tops up: half of 100 lets 50
    // through and stops 49. Level -1 is a kind not owned and gets no offer. At level 1, 160 coins
    // are exactly 0.8 of 200, but 0.8f lies a little above 0.8, so a product taken in double
    // precision would come out just over 160 and refuse the offer.
    struct Case {
        int level, coins;
        float share;
        Offer offer;
    } cases[] = {{0, 100, 0.5f, Offer::Coins},      {0, 99, 0.5f, Offer::Advertisement},
                 {0, 50, 0.5f, Offer::Advertisement}, {0, 49, 0.5f, Offer::NotYet},
                 {0, 0, 0.0f, Offer::Advertisement},  {1, 150, 0.8f, Offer::NotYet},
                 {1, 160, 0.8f, Offer::Advertisement}, {2, 1000, 0.5f, Offer::MaxLevel},
                 {-1, 1000, 0.5f, Offer::None}};
    for (const Case& c : cases)
        EXPECT_EQ(ZanMonsterStatDisplay::OfferFor(table, c.level, c.coins, c.share), c.offer)
            << "level " << c.level << ", " << c.coins << " coins, share " << c.share;
}

TEST_F(BootcampTest, AnAvailableKindIsUnlockedAtLevelZeroThroughAnAd) {
    Open({{"Emberwing", 0}, {"Frostfang", -1}});
    TapControl("Card_Frostfang");
    ASSERT_TRUE(panel->Shown());
    EXPECT_EQ(UpgradeArea(), "unlock") << "no upgrade item for a kind not owned";
    // The unlock offer has just appeared with the panel, so the tap waits here too.
    Seconds(0.5);
    TapControl("UnlockAdButton");
    Seconds(sim.rewardedSeconds + 0.5);
    // Unlocking raises the code from -1 to 0, the first owned level, which the card shows as "lvl
    // 1". The panel then changes from the unlock item to the upgrade item without another tap on
    // the card.
    EXPECT_EQ(Level("Frostfang"), 0);
    EXPECT_EQ(CardLabel("Frostfang"), "lvl 1");
    EXPECT_FALSE(Card("Frostfang").Object().Find("Available")->ActiveSelf());
    EXPECT_EQ(UpgradeArea(), "coin");
}

TEST_F(BootcampTest, TheLastLevelShowsTheBadgeAndNoUpgrade) {
    const auto& table = *ZanMonster::OfTemplate(TemplateRef(Content::LoadTemplate("templates/monsters/Emberwing")))
                             ->PlayerLevels();
    // Levels count from zero, so a table of 10 rows ends at level 9 and its card reads "lvl 10".
    // Taking the number from the template keeps the test valid when rows are added.
    const int last = static_cast<int>(table.RowCount()) - 1;
    // A million coins rule out that the upgrade is missing merely for want of money.
    Open({{"Emberwing", last}}, 1000000);
    TapControl("Card_Emberwing");
    EXPECT_EQ(UpgradeArea(), "max");
    EXPECT_EQ(CardLabel("Emberwing"), "lvl " + std::to_string(last + 1));
}

TEST_F(BootcampTest, SelectingAndUpgradingMoveTheTutorialOn) {
    // 60 coins are too few for the cost of 100 but over half of it, so the upgrade below has to go
    // through an advertisement.
    Open({}, 60);
    // Made after Open, so nothing that happens while the roster opens is counted as progress.
    ScriptedTutorial tutorial(FtueState::WaitForSelect);
    TapControl("Card_Emberwing");
    EXPECT_EQ(tutorial.progressCalls, 1);
    // The step is set by hand, so the second count depends on the upgrade alone and not on where
    // the first progress call led.
    tutorial.Set(FtueState::WaitForUpgrade);
    Seconds(0.5);
    TapControl("UpgradeAdButton");
    Seconds(sim.rewardedSeconds + 0.5);
    EXPECT_EQ(tutorial.progressCalls, 2) << "an upgrade granted by an ad completes the tutorial too";
    EXPECT_EQ(Level("Emberwing"), 1);
}

}  // namespace
}  // namespace zan::testing
