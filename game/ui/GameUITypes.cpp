// Authored fields of the screens and the HUD, for templates in content/.
#include "game/ui/GameUITypes.h"

#include "game/combat/ZanFight.h"
#include "game/summoning/ZanSummonHands.h"
#include "game/ui/AdButtonReadiness.h"
#include "game/ui/CoinFlight.h"
#include "game/ui/MonsterStage.h"
#include "game/ui/AdSimulatorScreen.h"
#include "game/ui/Bootcamp.h"
#include "game/ui/BootcampMonsterCard.h"
#include "game/ui/CombatUI.h"
#include "game/ui/EaseField.h"
#include "game/ui/FailUI.h"
#include "game/ui/FightControlsFeedback.h"
#include "game/ui/GameUI.h"
#include "game/ui/IntroUI.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/PauseMenuOpener.h"
#include "game/ui/SaveProblemNotice.h"
#include "game/ui/WinUI.h"
#include "game/ui/ZanFightUI.h"
#include "game/ui/StageView.h"
#include "game/ui/ZanMoneyDisplay.h"
#include "game/ui/ZanMonsterPortrait.h"
#include "game/ui/ZanMonsterStatDisplay.h"
#include "game/ui/ZanUIManager.h"
#include "game/ui/ZanUnlockUI.h"
#include "platform/content/TypeRegistry.h"

// Each call below names a type and chains its authored fields: the string is the name a template
// uses, the pointer the member it fills. Renaming a member leaves content working while the string
// stays; changing a string cuts off the templates that use it. Runtime state, such as IntroUI's
// start callback, is not listed, so content cannot set it.
void RegisterGameUITypes() {
    RegisterControlsScreenTypes();

    using engine::ContentJson;
    using engine::ReadContext;
    using engine::RegisterComponent;

    // The ease goes through Custom because ReadEaseField does the reading. The inherited delay is
    // not listed: Construct passes 0 for it and would overwrite an authored value.
    // _textScaleDuration times the text, the button and, at a quarter of it, the background fade,
    // so 0.25 gives a fade of 0.0625 s.
    RegisterComponent<IntroUI>("IntroUI")
        .Field("text", &IntroUI::text)
        .Field("button", &IntroUI::button)
        .Field("moneyField", &IntroUI::moneyField)
        .Field("_background", &IntroUI::_background)
        .Field("_textScaleOvershoot", &IntroUI::_textScaleOvershoot)
        .Field("_textScaleDuration", &IntroUI::_textScaleDuration)
        .Custom("_textScaleInEase",
                [](IntroUI& ui, const ContentJson& j, ReadContext& ctx) { ReadEaseField(ui._textScaleInEase, j, ctx); })
        .Field("shopButton", &IntroUI::shopButton)
        .Field("_levelText", &IntroUI::_levelText)
        .Field("_levelKey", &IntroUI::_levelKey)
        .Field("_levelAndFightKey", &IntroUI::_levelAndFightKey)
        .Field("_monsterStage", &IntroUI::_monsterStage);
    // FieldRange is written in full here since the using declaration comes further down. The range
    // starts at 0 because a delay cannot be negative; 0 itself is allowed.
    RegisterComponent<WinUI>("WinUI")
        .Field("text", &WinUI::text)
        .Field("button", &WinUI::button)
        .Field("moneyField", &WinUI::moneyField)
        .Field("multiplyButton", &WinUI::multiplyButton)
        .Field("_multiplyLabel", &WinUI::_multiplyLabel)
        .Field("_adLoadingKey", &WinUI::_adLoadingKey)
        .Field("_monsterStage", &WinUI::_monsterStage)
        .Field("_coinFlight", &WinUI::_coinFlight)
        .Field("_coinCounter", &WinUI::_coinCounter)
        .Field("_coinFlightDelay", &WinUI::_coinFlightDelay, engine::FieldRange::AtLeast(0));
    // The names text and button recur in IntroUI, WinUI and here; each is bound to its own class's
    // member, so the lists stay independent.
    RegisterComponent<FailUI>("FailUI")
        .Field("text", &FailUI::text)
        .Field("button", &FailUI::button)
        .Field("adButton", &FailUI::adButton);
    // The field may be left empty: GameUI::Construct then binds the state and returns before
    // touching the coins.
    RegisterComponent<GameUI>("GameUI").Field("moneyField", &GameUI::moneyField);
    // The layer of the roster's stage is not authored: it is Bootcamp::StageLayer in code, which
    // MonsterStage puts its copies on as well.
    RegisterComponent<Bootcamp>("Bootcamp")
        .Field("_monsterSpot", &Bootcamp::_monsterSpot)
        .Field("_closeButton", &Bootcamp::_closeButton);
    RegisterComponent<BootcampMonsterCard>("BootcampMonsterCard")
        .Field("_displayMonster", &BootcampMonsterCard::_displayMonster)
        .Field("_bootcamp", &BootcampMonsterCard::_bootcamp)
        .Field("_monsterImage", &BootcampMonsterCard::_monsterImage)
        .Field("_nameLabel", &BootcampMonsterCard::_nameLabel)
        .Field("_monsterLabel", &BootcampMonsterCard::_monsterLabel)
        .Field("_lockedGraphics", &BootcampMonsterCard::_lockedGraphics)
        .Field("_availableGraphics", &BootcampMonsterCard::_availableGraphics)
        .Field("_selectedGraphics", &BootcampMonsterCard::_selectedGraphics)
        .Field("_button", &BootcampMonsterCard::_button);
    RegisterComponent<ZanMonsterStatDisplay>("ZanMonsterStatDisplay")
        .Field("_name", &ZanMonsterStatDisplay::_name)
        .Field("_level", &ZanMonsterStatDisplay::_level)
        .Field("_health", &ZanMonsterStatDisplay::_health)
        .Field("_damage", &ZanMonsterStatDisplay::_damage)
        .Field("_upgradeCost", &ZanMonsterStatDisplay::_upgradeCost)
        .Field("_moneyUpgradeButton", &ZanMonsterStatDisplay::_moneyUpgradeButton)
        .Field("_adUpgradeButton", &ZanMonsterStatDisplay::_adUpgradeButton)
        .Field("_adUpgradeShare", &ZanMonsterStatDisplay::_adUpgradeShare)
        .Field("_hint", &ZanMonsterStatDisplay::_hint)
        .Field("_lockedKey", &ZanMonsterStatDisplay::_lockedKey)
        .Field("_adUnlockButton", &ZanMonsterStatDisplay::_adUnlockButton)
        .Field("_maxLevel", &ZanMonsterStatDisplay::_maxLevel)
        .Field("_canvas", &ZanMonsterStatDisplay::_canvas);
    // A new authored setting of this type needs an entry in this chain as well as the member, or
    // templates cannot name it.
    RegisterComponent<ZanMonsterPortrait>("ZanMonsterPortrait")
        .Field("_monsterPosition", &ZanMonsterPortrait::_monsterPosition);
    // Each view names its camera because a MonsterStage has one to itself; a view given another
    // stage's camera would draw that stage's monster.
    RegisterComponent<StageView>("StageView")
        .Field("_camera", &StageView::_camera)
        .Field("_resolution", &StageView::_resolution);
    // While Escape is mapped to this dialog's skip button and the button is interactable,
    // PauseMenu::Back leaves the key to it and does not open the menu.
    RegisterComponent<ZanUnlockUI>("ZanUnlockUI")
        .Field("_canvas", &ZanUnlockUI::_canvas)
        .Field("_adUnlockButton", &ZanUnlockUI::_adUnlockButton)
        .Field("_unlockButton", &ZanUnlockUI::_unlockButton)
        .Field("_skipButton", &ZanUnlockUI::_skipButton)
        .Field("_nameLabel", &ZanUnlockUI::_nameLabel);
    // PauseMenu::Back reaches the roster through _bootcamp. With that field empty it finds no open
    // roster, and Escape goes straight on to toggling the menu.
    RegisterComponent<ZanUIManager>("ZanUIManager")
        .Field("_introScreen", &ZanUIManager::_introScreen)
        .Field("_winScreen", &ZanUIManager::_winScreen)
        .Field("_failScreen", &ZanUIManager::_failScreen)
        .Field("_bootcamp", &ZanUIManager::_bootcamp)
        .Field("_gameCanvas", &ZanUIManager::_gameCanvas)
        .Field("_hands", &ZanUIManager::_hands);

    using engine::FieldRange;
    // The delays and durations are bounded at 0, where 0 stays allowed. The two hidden Y positions
    // carry no range, since a place off the screen can lie at a negative coordinate as well as a
    // positive one.
    RegisterComponent<ZanFightUI>("ZanFightUI")
        .Field("_canvas", &ZanFightUI::_canvas)
        .Field("_bottomUI", &ZanFightUI::_bottomUI)
        .Field("_topUI", &ZanFightUI::_topUI)
        .Field("_specialAttackTimer", &ZanFightUI::_specialAttackTimer)
        .Custom("_healthBarEase",
                [](ZanFightUI& ui, const ContentJson& j, ReadContext& ctx) { ReadEaseField(ui._healthBarEase, j, ctx); })
        .Field("_trailDelay", &ZanFightUI::_trailDelay, FieldRange::AtLeast(0))
        .Field("_playerHealthBar", &ZanFightUI::_playerHealthBar)
        .Field("_playerHealthBarTrail", &ZanFightUI::_playerHealthBarTrail)
        .Field("_playerHealthNumber", &ZanFightUI::_playerHealthNumber)
        .Field("_enemyHealthBar", &ZanFightUI::_enemyHealthBar)
        .Field("_enemyHealthBarTrail", &ZanFightUI::_enemyHealthBarTrail)
        .Field("_enemyHealthNumber", &ZanFightUI::_enemyHealthNumber)
        .Field("_panelSeconds", &ZanFightUI::_panelSeconds, FieldRange::AtLeast(0))
        .Field("_bottomHiddenY", &ZanFightUI::_bottomHiddenY)
        .Field("_topHiddenY", &ZanFightUI::_topHiddenY)
        .Field("_barSeconds", &ZanFightUI::_barSeconds, FieldRange::AtLeast(0))
        .Field("_playerNumberSeconds", &ZanFightUI::_playerNumberSeconds, FieldRange::AtLeast(0))
        .Field("_enemyNumberSeconds", &ZanFightUI::_enemyNumberSeconds, FieldRange::AtLeast(0));
    // Some names here start with an underscore and some do not; the strings copy the members
    // exactly, and a template must do the same. Waits, durations and the vibrato stop at 0, the
    // elasticity is a share from 0 to 1, and _hiddenY and _pulseStrength have no range declared.
    RegisterComponent<CombatUI>("CombatUI")
        .Field("_fight", &CombatUI::_fight)
        .Field("buttonSlider", &CombatUI::buttonSlider)
        .Field("attackTransform", &CombatUI::attackTransform)
        .Field("defenceTransform", &CombatUI::defenceTransform)
        .Field("specialTransform", &CombatUI::specialTransform)
        .Field("defendButton", &CombatUI::defendButton)
        .Field("shadow", &CombatUI::shadow)
        .Field("attackButton", &CombatUI::attackButton)
        .Field("specialButton", &CombatUI::specialButton)
        .Field("specialRing", &CombatUI::specialRing)
        .Field("_slideSeconds", &CombatUI::_slideSeconds, FieldRange::AtLeast(0))
        .Field("_hiddenY", &CombatUI::_hiddenY)
        .Field("_pulseWait", &CombatUI::_pulseWait, FieldRange::AtLeast(0))
        .Field("_pulseStrength", &CombatUI::_pulseStrength)
        .Field("_pulseVibrato", &CombatUI::_pulseVibrato, FieldRange::AtLeast(0))
        .Field("_pulseElasticity", &CombatUI::_pulseElasticity, FieldRange::Between(0, 1))
        .Field("_attackPulseSeconds", &CombatUI::_attackPulseSeconds, FieldRange::AtLeast(0))
        .Field("_defencePulseSeconds", &CombatUI::_defencePulseSeconds, FieldRange::AtLeast(0))
        .Field("_specialPulseSeconds", &CombatUI::_specialPulseSeconds, FieldRange::AtLeast(0))
        .Field("_specialRevealDelay", &CombatUI::_specialRevealDelay, FieldRange::AtLeast(0));
    // _dimAlpha is an opacity, so its range runs from 0, clear, to 1, opaque. The shake's time and
    // vibrato start at 0; its distance has no range declared.
    RegisterComponent<FightControlsFeedback>("FightControlsFeedback")
        .Field("_playerMonsterLabel", &FightControlsFeedback::_playerMonsterLabel)
        .Field("_enemyMonsterLabel", &FightControlsFeedback::_enemyMonsterLabel)
        .Field("_attackCooldown", &FightControlsFeedback::_attackCooldown)
        .Field("_specialReady", &FightControlsFeedback::_specialReady)
        .Field("_specialButton", &FightControlsFeedback::_specialButton)
        .Field("_specialImage", &FightControlsFeedback::_specialImage)
        .Field("_shakeSeconds", &FightControlsFeedback::_shakeSeconds, FieldRange::AtLeast(0))
        .Field("_shakeDistance", &FightControlsFeedback::_shakeDistance)
        .Field("_shakeVibrato", &FightControlsFeedback::_shakeVibrato, FieldRange::AtLeast(0))
        .Field("_dimAlpha", &FightControlsFeedback::_dimAlpha, FieldRange::Between(0, 1));
    // A language button is a plain record inside PauseMenu, not a component, hence RegisterRecord
    // and the dotted name. Its Language is the code passed to GameLanguage::Choose and compared
    // with Localization::Current(), so an entry spelled differently from the current code is not
    // marked as selected.
    engine::RegisterRecord<PauseMenu::LanguageButton>("PauseMenu.LanguageButton")
        .Field("Language", &PauseMenu::LanguageButton::Language)
        .Field("Button", &PauseMenu::LanguageButton::Button)
        .Field("Selected", &PauseMenu::LanguageButton::Selected);
    // _canvas may stay empty, since OnCreate then takes the Canvas on the same object. The sliders
    // and the toggle are authored as controls only: the values they show come from the saved
    // settings each time the menu opens.
    RegisterComponent<PauseMenu>("PauseMenu")
        .Field("_canvas", &PauseMenu::_canvas)
        .Field("_resumeButton", &PauseMenu::_resumeButton)
        .Field("_quitButton", &PauseMenu::_quitButton)
        .Field("_controlsButton", &PauseMenu::_controlsButton)
        .Field("_masterSlider", &PauseMenu::_masterSlider)
        .Field("_musicSlider", &PauseMenu::_musicSlider)
        .Field("_effectsSlider", &PauseMenu::_effectsSlider)
        .Field("_vibrationToggle", &PauseMenu::_vibrationToggle)
        .Field("_languageButtons", &PauseMenu::_languageButtons);
    // It has no authored fields but is still registered, so that a template can carry the
    // component by name.
    RegisterComponent<PauseMenuOpener>("PauseMenuOpener");
    RegisterComponent<ZanMoneyDisplay>("ZanMoneyDisplay")
        .Field("_text", &ZanMoneyDisplay::_text)
        .Field("_countSeconds", &ZanMoneyDisplay::_countSeconds, FieldRange::AtLeast(0))
        .Field("_realTime", &ZanMoneyDisplay::_realTime);
    // An empty _spot makes the stage's own object the parent of the copy. _popSeconds runs in real
    // time, so the pop also plays while the game is paused.
    RegisterComponent<MonsterStage>("MonsterStage")
        .Field("_spot", &MonsterStage::_spot)
        .Field("_popSeconds", &MonsterStage::_popSeconds, FieldRange::AtLeast(0));
    RegisterComponent<CoinFlight>("CoinFlight")
        .Field("_from", &CoinFlight::_from)
        .Field("_to", &CoinFlight::_to)
        .Field("_flyers", &CoinFlight::_flyers)
        .Field("_flightSeconds", &CoinFlight::_flightSeconds, FieldRange::AtLeast(0))
        .Field("_stagger", &CoinFlight::_stagger, FieldRange::AtLeast(0));

    RegisterComponent<SaveProblemNotice>("SaveProblemNotice")
        .Field("_panel", &SaveProblemNotice::_panel)
        .Field("_showSeconds", &SaveProblemNotice::_showSeconds);

    RegisterComponent<AdButtonReadiness>("AdButtonReadiness")
        .Field("_label", &AdButtonReadiness::_label)
        .Field("_loadingKey", &AdButtonReadiness::_loadingKey);
    // Further types follow the same pattern: include the header at the top, then chain the fields
    // here under the names the templates use.
    RegisterComponent<AdSimulatorScreen>("AdSimulatorScreen")
        .Field("_panel", &AdSimulatorScreen::_panel)
        .Field("_countdown", &AdSimulatorScreen::_countdown)
        .Field("_title", &AdSimulatorScreen::_title)
        .Field("_closeButton", &AdSimulatorScreen::_closeButton);
}
