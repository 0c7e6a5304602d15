#pragma once
// ZanMonsterStatDisplay: the roster's stat panel for the selected monster:
// name, level, health, attack and upgrade cost, and exactly one item of the
// upgrade area: buy the next level with coins when affordable, else get it
// through a rewarded advertisement; the max-level badge at the last level;
// nothing for a kind not owned. An available kind offers its unlock through
// an advertisement instead. Hidden until a card is selected, and for a locked
// kind.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

class BootcampMonsterCard;
class ZanMonster;

class ZanMonsterStatDisplay : public engine::Component {
public:
    void Show();
    void Hide();
    bool Shown() const;
    ZanMonster* DisplayedMonster() const { return _displayedMonster.Get(); }

    void OnMonsterDisplaySwitched(BootcampMonsterCard& card);
    void DisplayMonster(ZanMonster* monster);
    void ShowCorrectButton(ZanMonster& monster);
    // `forced`: granted (by an advertisement), not paid.
    void UpgradeCurrentMonster(bool forced);
    void UpgradeCurrentWithAd();
    void UnlockCurrentWithAd();
    void UnlockCurrentMonster(bool forced);

    // Authored settings.
    engine::Ref<engine::Text> _name, _level, _health, _damage, _upgradeCost;
    engine::Ref<engine::Button> _moneyUpgradeButton;
    engine::Ref<engine::Button> _adUpgradeButton;
    engine::Ref<engine::Button> _adUnlockButton;
    engine::Ref<engine::SceneObject> _maxLevel;
    engine::Ref<engine::Canvas> _canvas;  // the one on this object when left empty

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<ZanMonster> _displayedMonster;
    engine::ScopedConnection _switched, _statsChanged;
    engine::ScopedConnection _coinClick, _adUpgradeClick, _adUnlockClick;
    bool _adInProgress = false;  // one advertisement at a time from this panel
    // Shows the rewarded advertisement of `placement` for the displayed monster;
    // `reward` runs only if that monster is still the one displayed when it pays.
    void ShowRewardedForDisplayed(const char* placement, void (ZanMonsterStatDisplay::*reward)(bool), bool forced);
};
