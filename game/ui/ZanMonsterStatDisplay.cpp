/*
 * Fills the stat panel for the selected monster and carries out the upgrades and unlocks its
 * buttons ask for. A card selection goes through OnMonsterDisplaySwitched to DisplayMonster, which
 * writes the texts and lets ShowCorrectButton choose the upgrade item. The monster's StatsChanged
 * signal and completed purchases lead back to DisplayMonster, so the panel is refilled as a whole.
 * Both advertisement paths share ShowRewardedForDisplayed, which ends in the same methods that do
 * the upgrade or unlock. The buttons act on whatever _displayedMonster holds at that moment.
 */
#include "game/ui/ZanMonsterStatDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/combat/ZanMonster.h"
#include "game/combat/ZanMonsterLevel.h"
#include "game/flow/ZanPlayerData.h"
#include "game/ui/BootcampMonsterCard.h"
#include "game/ui/GameTexts.h"
#include "game/ui/UITutorial.h"
#include "framework/saved/SavedChange.h"
#include "platform/core/SceneObject.h"
#include "services/ads/AdManager.h"

using namespace engine;

namespace {

// Stats show whole values without decimals, others with up to two.
constexpr int StatDecimals = 2;

void SetText(const Ref<Text>& text, LocalText value) {
    if (Text* t = text.Get()) t->SetLocal(std::move(value));
}

void ShowItem(SceneObject* item, bool show) {
    if (item) item->SetActive(show);
}

}  // namespace

void ZanMonsterStatDisplay::OnCreate() {
    if (!_canvas) _canvas = GetComponent<Canvas>();
    // ShowHint overwrites the text's key, so the authored one is kept here for Hide to put back.
    if (Text* hint = _hint.Get()) _hintKey = hint->Key();
    if (Button* b = _moneyUpgradeButton.Get()) _coinClick = b->Clicked().Add([this] { UpgradeCurrentMonster(false); });
    if (Button* b = _adUpgradeButton.Get()) _adUpgradeClick = b->Clicked().Add([this] { UpgradeCurrentWithAd(); });
    if (Button* b = _adUnlockButton.Get()) _adUnlockClick = b->Clicked().Add([this] { UnlockCurrentWithAd(); });
}

void ZanMonsterStatDisplay::OnEnable() {
    // Connected only while enabled: OnDisable drops the connection, so a card selected in between
    // does not reach this panel.
    _switched = BootcampMonsterCard::DisplayMonsterSwitched().Add(
        [this](BootcampMonsterCard& card) { OnMonsterDisplaySwitched(card); });
    if (!_displayedMonster) Hide();
}

void ZanMonsterStatDisplay::OnDisable() {
    _switched.Disconnect();
    Hide();
}

// Panel and hint take turns: Show and Hide each switch both, so a caller need not handle the hint
// itself.
void ZanMonsterStatDisplay::Show() {
    if (Canvas* c = _canvas.Get()) c->SetEnabled(true);
    if (Text* hint = _hint.Get()) hint->Object().SetActive(false);
}

void ZanMonsterStatDisplay::Hide() {
    if (Canvas* c = _canvas.Get()) c->SetEnabled(false);
    ShowHint(LocalText(_hintKey));
}

void ZanMonsterStatDisplay::ShowHint(LocalText text) {
    Text* hint = _hint.Get();
    if (!hint) return;
    hint->SetLocal(std::move(text));
    hint->Object().SetActive(true);
}

// The canvas flag stays set when a parent object is deactivated, so the hierarchy is checked as
// well.
bool ZanMonsterStatDisplay::Shown() const {
    Canvas* c = _canvas.Get();
    return c && c->Enabled() && Object().ActiveInHierarchy();
}

void ZanMonsterStatDisplay::OnMonsterDisplaySwitched(BootcampMonsterCard& card) {
    // Show must come first: DisplayMonster hides the panel again for a null or locked monster, and
    // the reverse order would reopen it.
    Show();
    DisplayMonster(card.Instance());
}

void ZanMonsterStatDisplay::DisplayMonster(ZanMonster* monster) {
    // Without this, a change in the previously selected monster would switch the panel back to it.
    _statsChanged.Disconnect();
    _displayedMonster = monster;
    if (!monster) {
        Hide();
        return;
    }
    // Runs while the panel has no StatsChanged connection, so a change raised in here cannot
    // re-enter DisplayMonster.
    monster->SetAsPlayer();
    _statsChanged = monster->StatsChanged().Add([this](ZanMonster& m) { DisplayMonster(&m); });

    // Levels count from 0 and are shown from 1: level 0 reads as 1, and so does a monster without
    // a level table.
    const int level = monster->Level() ? monster->Level()->Level() : 0;
    SetText(_name, monster->ShownName());
    SetText(_level, GameTexts::WithNumber("stats.level", level + 1));
    SetText(_health, GameTexts::WithNumber("stats.health", monster->MaxHP(), StatDecimals));
    SetText(_damage, GameTexts::WithNumber("stats.attack", monster->NormalAttack().Damage, StatDecimals));
    SetText(_upgradeCost, GameTexts::Coins(monster->UpgradeCost()));
    ShowCorrectButton(*monster);
    // Hide puts up the authored hint, so the locked text has to be set after it.
    if (ZanPlayerData::GetMonsterUnlockStatus(*monster) == MonsterUnlockStatus::Locked) {
        Hide();
        ShowHint(LocalText(_lockedKey, {TextArg::Of(monster->ShownName())}));
    }
}

// Levels are row indexes: with 5 rows, level 4 is the last and gives MaxLevel before any cost is
// looked up. For a cost of 200 and a share of 0.8, 200 coins give Coins, 160 give Advertisement
// and 159 give NotYet. As a float, 0.8 lies slightly above 0.8, so the product is about
// 160.000002; without the small subtraction, ceil would ask for 161.
ZanMonsterStatDisplay::UpgradeOffer ZanMonsterStatDisplay::OfferFor(const ZanMonsterLevel& table, int level, int coins,
                                                                  float adShare) {
    if (table.RowCount() == 0 || level < 0) return UpgradeOffer::None;
    if (level >= static_cast<int>(table.RowCount()) - 1) return UpgradeOffer::MaxLevel;
    const int cost = table.GetUpgradeCost(level);
    if (coins >= cost) return UpgradeOffer::Coins;
    // The share in whole coins (a hair under, so 0.8 of 200 asks for 160).
    const double needed = std::ceil(static_cast<double>(adShare) * cost - 1e-4);
    return coins >= needed ? UpgradeOffer::Advertisement : UpgradeOffer::NotYet;
}

void ZanMonsterStatDisplay::ShowCorrectButton(ZanMonster& monster) {
    const MonsterUnlockStatus status = ZanPlayerData::GetMonsterUnlockStatus(monster);
    // Stays None unless the kind is unlocked and has a level table, which hides the whole upgrade
    // area. The unlock button follows the status alone.
    UpgradeOffer offer = UpgradeOffer::None;
    if (status == MonsterUnlockStatus::Unlocked && monster.Level())
        offer = OfferFor(*monster.Level(), monster.Level()->Level(), ZanPlayerData::Money());
    const bool coin = offer == UpgradeOffer::Coins || offer == UpgradeOffer::NotYet;
    ShowItem(_moneyUpgradeButton ? &_moneyUpgradeButton->Object() : nullptr, coin);
    if (Button* b = _moneyUpgradeButton.Get()) b->SetInteractable(offer == UpgradeOffer::Coins);
    ShowItem(_adUpgradeButton ? &_adUpgradeButton->Object() : nullptr, offer == UpgradeOffer::Advertisement);
    ShowItem(_maxLevel.Get(), offer == UpgradeOffer::MaxLevel);
    ShowItem(_adUnlockButton ? &_adUnlockButton->Object() : nullptr, status == MonsterUnlockStatus::Available);
}

void ZanMonsterStatDisplay::UpgradeCurrentMonster(bool forced) {
    ZanMonster* monster = _displayedMonster.Get();
    if (!monster) return;
    {
        // The coins and the level they buy are saved together.
        SavedChange change;
        // With 120 coins and a cost of 200 this takes 120 and leaves 0. If the coins cover the
        // cost by now, the full cost is taken.
        if (forced) {
            // The advertisement covers what the coins do not.
            ZanPlayerData::UseMoney(std::min(ZanPlayerData::Money(), monster->UpgradeCost()));
        } else if (!ZanPlayerData::UseMoney(monster->UpgradeCost())) {
            // Too few coins: neither the tutorial nor the level moves on.
            return;
        }
        UITutorial::ProgressIfState(FtueState::WaitForUpgrade);
        monster->LevelUp();
    }
    // Refreshed after the SavedChange scope has closed, with the new level and the remaining
    // coins.
    DisplayMonster(monster);
}

void ZanMonsterStatDisplay::UpgradeCurrentWithAd() {
    ShowRewardedForDisplayed("UpgradeMonsterWithAd", &ZanMonsterStatDisplay::UpgradeCurrentMonster, true);
}

void ZanMonsterStatDisplay::UnlockCurrentWithAd() {
    ShowRewardedForDisplayed("UnlockMonsterWithAd", &ZanMonsterStatDisplay::UnlockCurrentMonster, false);
}

void ZanMonsterStatDisplay::ShowRewardedForDisplayed(const char* placement,
                                                     void (ZanMonsterStatDisplay::*reward)(bool), bool forced) {
    ZanMonster* monster = _displayedMonster.Get();
    if (!monster || _adInProgress) return;
    // Set before the call, so a callback that runs inside ShowRewarded can clear it; set
    // afterwards, it would stay true and block later advertisements.
    _adInProgress = true;
    // The callbacks may run after the panel or the monster is gone, so they hold Refs and test the
    // panel before using it.
    Ref<ZanMonsterStatDisplay> self(this);
    Ref<ZanMonster> target(monster);
    AdManager::ShowRewarded(
        placement, monster->Name(),
        [self, target, reward, forced] {
            if (!self) return;
            self->_adInProgress = false;
            // The reward is for the monster the advertisement was asked for.
            if (self->_displayedMonster.Get() == target.Get()) (self.Get()->*reward)(forced);
        },
        [self] {
            if (self) self->_adInProgress = false;
        });
}

// The unused parameter gives this method the signature that ShowRewardedForDisplayed expects of a
// reward.
void ZanMonsterStatDisplay::UnlockCurrentMonster(bool) {
    ZanMonster* monster = _displayedMonster.Get();
    if (!monster) return;
    // Level 0 is the first level, shown as 1. The refresh below then reads the new status and
    // swaps the unlock button for an upgrade item.
    ZanPlayerData::GrantMonster(*monster, 0);
    DisplayMonster(monster);
}
