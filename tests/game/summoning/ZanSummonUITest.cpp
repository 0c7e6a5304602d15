/*
 * Drives the sign panel by clicking its buttons and checks the sequence that builds up, the
 * catalog entry it matches, the previews on each sign and when the panel shows or hides. The
 * fixture builds a panel in code, hands it a token through Request and then presses signs; a match
 * on an owned monster completes the token and lands in `summoned`. The request comes before the
 * presses because showing the panel switches the signs off. Ownership sits in the static
 * ZanPlayerData, so a test with several cases has to clear it between them.
 */
#include "game/summoning/ZanSummonUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "game/flow/MonsterCatalog.h"
#include "game/flow/ZanPlayerData.h"
#include "game/summoning/ZanSummonButton.h"
#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "tests/support/ShippedTexts.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestEngine.h"

using engine::TemplateRef;

namespace {

// The token and its connection are members so that a completion caused by a later Press still
// reaches `summoned` after Request has returned.
class ZanSummonUITest : public zan::testing::EngineTest {
protected:
    ZanSummonUITest() {
        zan::testing::LoadShippedTexts();
        // Must come before the first T, which loads by a path below this root.
        engine::Content::SetRoot(ZAN_SOURCE_DIR "/tests/game/flow/data");
    }
    // The root is static and would otherwise still point at this test's data when the next fixture
    // starts.
    ~ZanSummonUITest() override { engine::Content::SetRoot(""); }

    // Two calls with the same name must give equal references, since a summoned template is
    // compared with a fresh T of its name.
    static TemplateRef T(const std::string& name) {
        return TemplateRef(engine::Content::LoadTemplate("templates/summon/" + name));
    }
    // The template has to carry a ZanMonster, because the result of OfTemplate is dereferenced
    // directly.
    static void Own(const TemplateRef& t) { ZanPlayerData::GrantMonster(*ZanMonster::OfTemplate(t), 0); }

    // A panel with the sign buttons A, F and I (each with two preview images)
    // over `catalog`, put in the scene at once.
    ZanSummonUI& MakePanel(std::vector<TemplateRef> catalog, bool withCatalog = true) {
        // The tree is filled while still detached, so the catalog, sign letters and preview images
        // are in place before the panel enters the scene.
        auto tree = std::make_unique<engine::SceneObject>("Summon UI");
        tree->AddComponent<engine::Canvas>();
        auto& ui = tree->AddComponent<ZanSummonUI>();
        // Without a catalog the pointer stays null, which is a different case from a catalog with
        // no monsters.
        if (withCatalog) {
            ui._catalog = std::make_shared<MonsterCatalog>();
            ui._catalog->monsters = std::move(catalog);
        }
        for (char sign : {'A', 'F', 'I'}) {
            auto child = std::make_unique<engine::SceneObject>(std::string("Sign ") + sign);
            child->AddComponent<engine::UIImage>();
            child->AddComponent<engine::Button>();
            auto& button = child->AddComponent<ZanSummonButton>();
            button._element = sign;
            auto p1 = std::make_unique<engine::SceneObject>("Preview 1");
            // The raw pointer stays valid after p1 is moved below: the move hands over ownership
            // and leaves the object where it is.
            button._preview1 = &p1->AddComponent<engine::UIImage>();
            auto p2 = std::make_unique<engine::SceneObject>("Preview 2");
            button._preview2 = &p2->AddComponent<engine::UIImage>();
            child->AddChild(std::move(p1));
            child->AddChild(std::move(p2));
            tree->AddChild(std::move(child));
        }
        // The scene owns the tree from here on; `panel` merely points into it, so it must not be
        // used after the panel is destroyed.
        panel = &Eng().Scenes().ActiveScene().AddRoot(std::move(tree));
        return *panel->GetComponent<ZanSummonUI>();
    }
    // Finds the child by the name MakePanel gave it, so it needs a built panel and one of the
    // letters A, F or I.
    ZanSummonButton& Sign(char s) const {
        return *panel->Find(std::string("Sign ") + s)->GetComponent<ZanSummonButton>();
    }
    // Each click toggles its sign, so a letter given twice switches the sign on and then off
    // again.
    void Press(const std::string& signs) {
        for (char s : signs) Sign(s).GetButton()->Click();
    }
    // A summon request answered by this panel; records what completes it.
    void Request(ZanSummonUI& ui) {
        token = std::make_shared<ZanFight::SummonToken>();
        // Listening starts before the panel gets the token, so no completion can slip by
        // unrecorded.
        completion = token->SummonComplete().Add([this](const TemplateRef& t) { summoned.push_back(t); });
        ui.OnSummonRequested(token);
    }

    engine::SceneObject* panel = nullptr;
    std::shared_ptr<ZanFight::SummonToken> token;
    engine::ScopedConnection completion;
    std::vector<TemplateRef> summoned;
};

TEST_F(ZanSummonUITest, SignsFormTheSequenceInTheOrderTheyWereSwitchedOn) {
    auto& ui = MakePanel({T("PatIA")});  // IA: never reached below
    Request(ui);
    struct Case {
        std::string presses, sequence;
    };
    // In "AFIF" the sequence grows to AFI, then the second F takes its letter out of the middle
    // and leaves AI. "IFI" goes I, IF, F in the same way.
    for (const Case& c : {Case{"AF", "AF"}, Case{"FA", "FA"}, Case{"AFIF", "AI"}, Case{"AA", ""}, Case{"IFI", "F"}}) {
        ui.ResetSequence();
        Press(c.presses);
        EXPECT_EQ(ui.Sequence(), c.sequence) << c.presses;
        // A sign's own state and its letter in the sequence are kept separately, so both are
        // compared for each sign.
        for (char s : {'A', 'F', 'I'})
            EXPECT_EQ(Sign(s).IsOn(), c.sequence.find(s) != std::string::npos) << c.presses << " sign " << s;
    }
    EXPECT_TRUE(summoned.empty());
}

TEST_F(ZanSummonUITest, TheFirstCatalogMatchSummonsAnOwnedMonsterOrStartsThePanelOver) {
    struct Case {
        const char* what;
        std::vector<std::string> catalog, owned;
        std::string presses;
        std::string summoned;  // the template completing the token, "" for none
        std::string logLine;   // "" when no line is expected
        bool shownAfter;
        std::string sequenceAfter;
    };
    // In the "AAF" row each A matches the unowned PatA and starts the panel over, so F arrives on
    // an empty sequence and AF is never formed. In the last row the second A empties the sequence,
    // and that is when the empty pattern matches.
    const std::vector<Case> cases = {
        {"an owned match hides the panel", {"PatA", "PatAF"}, {"PatA", "PatAF"}, "A", "PatA",
         "Monster found: PatA", false, "A"},
        {"an unowned match starts over", {"PatA", "PatAF"}, {"PatAF"}, "A", "", "Monster not yet unlocked: PatA",
         true, ""},
        {"the shorter pattern keeps the longer one out of reach", {"PatA", "PatAF"}, {"PatAF"}, "AAF", "", "", true,
         "F"},
        {"the first of two equal patterns is the match even when only the second is owned",
         {"PatAF", "PatAFTwin"}, {"PatAFTwin"}, "AF", "", "Monster not yet unlocked: PatAF", true, ""},
        {"an empty pattern waits while a sign is on", {"PatEmpty", "PatIA"}, {"PatEmpty"}, "A", "", "", true, "A"},
        {"an empty pattern matches when the last sign goes off", {"PatEmpty", "PatIA"}, {"PatEmpty"}, "AA",
         "PatEmpty", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what the previous case owned, since otherwise an "unowned" row could find its
        // monster unlocked.
        ZanPlayerData::PlayerMonsters().SetValue(SavedIntDictionary{});
        std::vector<TemplateRef> catalog;
        for (const std::string& name : c.catalog) catalog.push_back(T(name));
        auto& ui = MakePanel(catalog);
        for (const std::string& name : c.owned) Own(T(name));
        EXPECT_FALSE(ui.Shown()) << "hidden on creation";
        summoned.clear();
        Request(ui);
        EXPECT_TRUE(ui.Shown());
        // Capturing begins after the request, so the captured lines come from the presses.
        engine::LogCapture log;
        Press(c.presses);
        if (c.summoned.empty()) {
            EXPECT_TRUE(summoned.empty());
        } else {
            // Stops the test before summoned[0] is read from an empty vector, and also rules out a
            // token completed twice.
            ASSERT_EQ(summoned.size(), 1u);
            EXPECT_EQ(summoned[0], T(c.summoned));
        }
        // A row without a log line skips this check; it does not assert that nothing was logged.
        if (!c.logLine.empty()) {
            EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
        }
        EXPECT_EQ(ui.Shown(), c.shownAfter);
        EXPECT_EQ(ui.Sequence(), c.sequenceAfter);
        for (char s : {'A', 'F', 'I'})
            EXPECT_EQ(Sign(s).IsOn(), c.sequenceAfter.find(s) != std::string::npos) << "sign " << s;
        // The old panel goes, with a frame for the removal to take effect, before the next case
        // builds its own.
        engine::Destroy(panel);
        Frames(1);
    }
}

TEST_F(ZanSummonUITest, AnUnownedMatchNamesTheLockedMonsterForAFewSeconds) {
    auto& ui = MakePanel({T("PatA"), T("PatAF")});
    auto& notice = engine::SceneObject::Create("Locked");
    ui._lockedNotice = &notice;
    ui._lockedText = &notice.AddComponent<engine::Text>();
    // Starts hidden, so finding it shown after the press proves that the panel switched it on.
    notice.SetActive(false);
    // PatA stays unowned, so pressing A hits a locked monster.
    Own(T("PatAF"));
    Request(ui);
    Press("A");
    EXPECT_TRUE(ui.LockedNoticeShown());
    EXPECT_EQ(ui._lockedText->GetText(), "Solo is locked") << "the kind's own name";
    // With the game clock stopped, the notice can still run out just if it counts unscaled time:
    // it is up at 2.3 seconds and gone by 2.6.
    engine::Time::SetTimeScale(0);  // the tutorial may hold the game clock
    Seconds(2.3);
    EXPECT_TRUE(ui.LockedNoticeShown());
    Seconds(0.3);
    EXPECT_FALSE(ui.LockedNoticeShown());
    // The scale is static, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(ZanSummonUITest, TheLockedNoticeStaysForItsTunedTimeWhichCannotBeNegative) {
    auto& ui = MakePanel({T("PatA"), T("PatAF")});
    auto& notice = engine::SceneObject::Create("Locked");
    ui._lockedNotice = &notice;
    // Half a second, bracketed by the checks at 0.4 and 0.6. No _lockedText is set here, so the
    // notice also has to work without one.
    ui._noticeSeconds = 0.5f;
    notice.SetActive(false);
    Own(T("PatAF"));
    Request(ui);
    Press("A");
    Seconds(0.4);
    EXPECT_TRUE(ui.LockedNoticeShown());
    Seconds(0.2);
    EXPECT_FALSE(ui.LockedNoticeShown());

    zan::testing::ScratchContent content;
    // The lower bound is enforced when content is loaded, with an error naming the field; the
    // message allows 0 itself.
    content.ExpectRefused("ZanSummonUI", R"("_noticeSeconds": -1)", "_noticeSeconds", "must be at least 0");
}

TEST_F(ZanSummonUITest, PreviewsShowTheFirstTwoOwnedMonstersReachableByEachSign) {
    auto& ui = MakePanel({T("PatAF"), T("PatAI"), T("PatAFI"), T("PatIA"), T("PatAFTwin")});
    // Ownership is granted before the request, so it is in place when the panel shows its
    // previews.
    for (const char* t : {"PatAF", "PatAI", "PatAFI", "PatAFTwin"}) Own(T(t));  // IA not owned
    Request(ui);
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(Sign('A').Previews(), (P{"pictures/Duo.bmp", "pictures/Arc.bmp"})) << "the first two, in catalog order";
    // No pattern in the catalog starts with F, so this sign has nothing to offer yet.
    EXPECT_EQ(Sign('F').Previews(), (P{"", ""}));
    EXPECT_EQ(Sign('I').Previews(), (P{"", ""})) << "IA is not owned";
    EXPECT_TRUE(Sign('A')._preview2->Object().ActiveSelf());
    EXPECT_FALSE(Sign('F')._preview1->Object().ActiveSelf());

    Press("A");
    EXPECT_EQ(Sign('F').Previews(), (P{"pictures/Duo.bmp", "pictures/Trio.bmp"}));
    EXPECT_EQ(Sign('I').Previews(), (P{"pictures/Arc.bmp", ""})) << "one qualifies: only the first image";
    EXPECT_TRUE(Sign('I')._preview1->Object().ActiveSelf());
    EXPECT_FALSE(Sign('I')._preview2->Object().ActiveSelf());
    EXPECT_EQ(Sign('A').Previews(), (P{"", ""})) << "a sign already on leads nowhere";
}

TEST_F(ZanSummonUITest, ShowingThePanelSwitchesEveryActiveSignOffAloud) {
    auto& ui = MakePanel({T("PatIA")});
    std::vector<std::pair<bool, char>> heard;
    // Attached after MakePanel, so `heard` starts with the request. It is declared after `heard`
    // and therefore disconnects before the vector goes away.
    engine::ScopedConnection listener =
        ZanSummonButton::SignActivated().Add([&](bool on, char s) { heard.emplace_back(on, s); });
    panel->Find("Sign I")->SetActive(false);
    Request(ui);
    EXPECT_EQ(heard, (std::vector<std::pair<bool, char>>{{false, 'A'}, {false, 'F'}}));
    heard.clear();
    Press("F");
    EXPECT_EQ(heard, (std::vector<std::pair<bool, char>>{{true, 'F'}}));
    // A sign that is on has its image tinted to half grey.
    EXPECT_EQ(Sign('F').GetComponent<engine::UIImage>()->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    ui.ToggleVisibility(false);
    EXPECT_EQ(ui.Sequence(), "F") << "hiding leaves the sequence";
}

TEST_F(ZanSummonUITest, WithoutACatalogNothingMatchesOrPreviews) {
    auto& ui = MakePanel({}, false);
    Request(ui);
    Press("AFI");
    // The sequence is built from the signs alone, so it grows even though there is nothing to
    // match it against.
    EXPECT_EQ(ui.Sequence(), "AFI");
    EXPECT_FALSE(ui.CheckForSummon());
    EXPECT_EQ(Sign('A').Previews().first, "");
}

TEST_F(ZanSummonUITest, TheFightsSummonRequestShowsThePanelWithTheLatestToken) {
    auto& ui = MakePanel({T("PatIA")});
    // The test does not introduce the fight to the panel; StartSummoning has to reach it by
    // itself.
    auto& fight = engine::SceneObject::Create("Game").AddComponent<ZanFight>();
    fight.StartSummoning();
    EXPECT_TRUE(ui.Shown());
    EXPECT_EQ(ui.Token(), fight.CurrentSummonToken());
    // A second request while the panel is still shown must replace the token, or the panel would
    // complete one the fight no longer waits for.
    fight.StartSummoning();
    EXPECT_EQ(ui.Token(), fight.CurrentSummonToken());
}

}  // namespace
