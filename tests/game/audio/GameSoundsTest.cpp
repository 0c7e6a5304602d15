/*
 * Plays short scenes against GameSounds and checks which sound paths reach the audio layer, and
 * how often. The fixture sets up a GameSounds object with a known cue table and listens to
 * Audio::Played, which files every path under effects or music. The tests then act on the fight,
 * buttons, purse, saved volumes or mute key, step frames and read those lists. The lists keep
 * growing until a test clears them, so a count is a total and not what the last action caused.
 */
#include "game/audio/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "game/controls/KeyBindings.h"
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "game/flow/ZanPlayerData.h"
#include "game/summoning/ZanSummonButton.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "tests/game/ui/UITestSupport.h"
#include "tests/support/ScratchContent.h"

namespace zan::testing {
namespace {

using engine::Audio;
using engine::AudioChannel;

// Every cue's file is named after the cue, so the played paths read as cues.
std::shared_ptr<SoundCues> NamedCues() {
    auto c = std::make_shared<SoundCues>();
    c->signOn = "SignOn", c->signOff = "SignOff", c->summon = "Summon", c->attack = "Attack", c->hit = "Hit";
    c->blockedHit = "BlockedHit", c->specialReady = "SpecialReady", c->special = "Special", c->death = "Death";
    c->win = "Win", c->loss = "Loss", c->coins = "Coins", c->click = "Click", c->menuMusic = "Menu";
    // Taps on a button of this name give no Click; the sign test relies on it.
    c->silentButtons = {"AttackButton"};
    return c;
}

class GameSoundsTest : public FightFixture {
protected:
    // The object stays inactive until cues is set, so the component is activated with its table in
    // place. The templates are set here as defaults; a test may replace them before it calls
    // StartDuel.
    GameSoundsTest() {
        // Monsters that bind their sounds to their hooks, as the shipped ones do.
        grub->EnemyTemplate = Template("templates/SoundGrub");
        ember = Template("templates/SoundEmber");
        auto& o = engine::SceneObject::Create("Sounds");
        o.SetActive(false);
        sounds = &o.AddComponent<GameSounds>();
        sounds->cues = NamedCues();
        o.SetActive(true);
        Frames(1);
    }
    // Mute, volumes and music belong to Audio and not to the fixture, so they are put back here,
    // or one test's settings would carry into the next.
    ~GameSoundsTest() override {
        KeyBindings::Uninstall();
        Audio::SetMuted(false);
        Audio::SetVolumes({});
        Audio::StopMusic();
    }
    int Count(const std::string& cue) const { return static_cast<int>(std::count(effects.begin(), effects.end(), cue)); }
    // Writes the raw text past the codec, so a test can plant a value that SetValue would not
    // write. The stream is a temporary: the file is closed when the statement ends and can be read
    // at once.
    void WriteSavedFile(const std::string& key, const std::string& text) {
        std::ofstream(SavedValue<>::ContextPath() + "/" + key) << text;
    }

    GameSounds* sounds = nullptr;
    std::vector<std::string> effects, music;
    // Declared after the two lists, so it connects once they exist and disconnects before they are
    // destroyed. It is also in place before the constructor's body runs, so sounds made during
    // set-up are recorded.
    engine::ScopedConnection played = Audio::Played().Add([this](AudioChannel c, const std::string& path) {
        (c == AudioChannel::Effect ? effects : music).push_back(path);
    });
};

TEST_F(GameSoundsTest, AScriptedFightSoundsEachOfItsMoments) {
    StartDuel();
    // Comparing the whole list also fails on an extra sound, which a count of one cue would miss.
    EXPECT_EQ(effects, std::vector<std::string>{"Summon"});
    EXPECT_EQ(music, std::vector<std::string>{"Menu"}) << "a scenery without its own loop plays the menu loop";

    PlayerHits();
    Frames(30);
    EXPECT_EQ(Count("Attack"), 1);
    EXPECT_EQ(Count("Hit"), 1);

    fight->PlayerDefend(true);
    Enemy().AttackTarget(&Player());
    Frames(30);
    EXPECT_EQ(Count("BlockedHit"), 1);
    // Still the 1 from the player's own blow above.
    EXPECT_EQ(Count("Hit"), 1) << "a blocked hit is not a hit";
    fight->PlayerDefend(false);

    Player().SpecialAttack().MakeAvailable();
    Frames(2);
    EXPECT_EQ(Count("SpecialReady"), 1);
    // The charge is left unused for these frames, so a cue tied to the state and not to its start
    // would repeat.
    Frames(10);
    EXPECT_EQ(Count("SpecialReady"), 1) << "once per charge";
    fight->PlayerAttackSpecial();
    Frames(60);
    EXPECT_EQ(Count("Special"), 1);

    Enemy().TakeDamage(100000);
    Frames(2);
    EXPECT_EQ(Count("Death"), 1);
}

// The summon, hits, special and death sound because the monsters' templates
// ask for them ("sound" actions); monsters that bind nothing stay quiet then,
// while the moments GameSounds keeps itself (an attack's start) still sound.
TEST_F(GameSoundsTest, HookMomentsSoundOnlyWhereTheTemplatesBindThem) {
    grub->EnemyTemplate = Template("templates/Grub");
    ember = Template("templates/Ember");
    StartDuel();
    EXPECT_TRUE(effects.empty());
    PlayerHits();
    Frames(30);
    EXPECT_EQ(effects, std::vector<std::string>{"Attack"});
    Enemy().TakeDamage(100000);
    Frames(2);
    EXPECT_EQ(Count("Death"), 0);

    engine::LogCapture log;
    GameSounds::PlayCue("Coins");
    EXPECT_TRUE(log.Contains("Sound: Coins"));
    // The Coins cue above did play, so the list is cleared after the object is gone; otherwise the
    // old entry would fail the last check.
    engine::Destroy(&sounds->Object());
    Frames(1);
    effects.clear();
    GameSounds::PlayCue("Coins");
    EXPECT_TRUE(effects.empty()) << "no GameSounds in the scene: nothing plays";
}

TEST_F(GameSoundsTest, ASoundActionNamesACueOfTheTable) {
    ScratchContent content;
    // The second path names the place of the fault: the event, the action's index in its list,
    // then the field.
    content.ExpectRefused("ZanMonster", R"("_events": {"OnHit": [{"action": "sound", "cue": "Boom"}]})",
                          "_events/OnHit/0/cue", "unknown 'Boom' (one of: SignOn, SignOff, Summon, Attack, Hit,");
    content.ExpectRefused("ZanMonster", R"("_events": {"OnHit": [{"action": "sound"}]})", "_events/OnHit/0/cue",
                          "missing");
}

TEST_F(GameSoundsTest, SignsSoundOnlyWhenTheyChangeAndCuedButtonsDoNotClickToo) {
    auto& canvas = MakeCanvas();
    auto sign = [&](char element) -> ZanSummonButton& {
        engine::Button& b = MakeButton(std::string("Sign") + element, canvas);
        auto& s = b.Object().AddComponent<ZanSummonButton>();
        s._element = element;
        return s;
    };
    ZanSummonButton& air = sign('A');
    ZanSummonButton& fire = sign('F');
    air.Enable(true);
    air.Enable(true);    // already on
    fire.Enable(false);  // never was on: the panel's reset switches every sign off
    air.Enable(false);
    EXPECT_EQ(effects, (std::vector<std::string>{"SignOn", "SignOff"}));
    effects.clear();

    // Placed away from the signs and from one another, so each tap meets one button. Two taps give
    // one Click, since AttackButton is in silentButtons.
    engine::Button& attack = MakeButton("AttackButton", canvas, {0, 200});
    engine::Button& other = MakeButton("BootcampButton", canvas, {0, -200});
    Frames(1);
    Tap(engine::UI::ScreenCentre(attack));
    Tap(engine::UI::ScreenCentre(other));
    EXPECT_EQ(Count("Click"), 1);

    ZanPlayerData::GiveMoney(25);
    ZanPlayerData::GiveMoney(-5);
    EXPECT_EQ(Count("Coins"), 1) << "coins paid, not spent";
}

TEST_F(GameSoundsTest, SavedVolumesAreHeardWithinAQuarterSecondAndBadOnesFallBack) {
    SavedValue<float>(SavedKeys::VolumeMusic, 0).SetValue(0.25f);
    SavedValue<float>(SavedKeys::VolumeMaster, 0).SetValue(4.0f);
    // Waits slightly longer than one poll, so the new values have been picked up: 0.25 is kept,
    // 4.0 becomes 1.0, and the effects volume, never written here, has its default.
    Seconds(GameSounds::VolumePollSeconds + 0.05);
    EXPECT_FLOAT_EQ(Audio::Volumes().music, 0.25f);
    EXPECT_FLOAT_EQ(Audio::Volumes().master, 1.0f) << "clamped";
    EXPECT_FLOAT_EQ(Audio::Volumes().effects, SavedKeys::VolumeEffectsDefault);

    WriteSavedFile(SavedKeys::VolumeMusic, "loud");
    SavedValue<>::ReloadAll();  // as a relaunch reads it
    Seconds(GameSounds::VolumePollSeconds + 0.05);
    EXPECT_FLOAT_EQ(Audio::Volumes().music, SavedKeys::VolumeMusicDefault);
}

TEST_F(GameSoundsTest, TheMuteKeySilencesAndRestores) {
    auto table = std::make_shared<BindingTable>();
    // One action with a keyboard key and a pad button. The test mutes with the first and unmutes
    // with the second, so both must reach the same toggle.
    table->actions.push_back({"Mute", "Sound on / off", {}, {engine::Key::K}, {engine::Key::PadBack}, true});
    KeyBindings::Install(Eng(), table);
    In().PressKey(engine::Key::K);
    Frames(1);
    In().ReleaseKey(engine::Key::K);
    Frames(1);
    EXPECT_TRUE(Audio::Muted());
    In().PressKey(engine::Key::PadBack);
    Frames(1);
    In().ReleaseKey(engine::Key::PadBack);
    Frames(1);
    EXPECT_FALSE(Audio::Muted());
}

}  // namespace
}  // namespace zan::testing
