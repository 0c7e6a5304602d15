#pragma once
// ZanMonsterStatDisplay: the roster's stat panel for the selected monster:
// name, level, health, attack and upgrade cost, and exactly one item of the
// upgrade area: buy the next level with coins when affordable; else, once the
// coins reach `_adUpgradeShare` of the cost, get it through a rewarded
// advertisement that tops the coins up (they are all spent, the advertisement
// pays the rest); with fewer coins the coin button stays, not interactable,
// until they suffice; the max-level badge at the last level; nothing for a
// kind not owned. An available kind offers its unlock through an
// advertisement instead. Hidden until a card is selected, and for a locked
// kind.
//
// The share keeps advertisements from replacing coins altogether: a free
// level for every advertisement would make the roster's prices meaningless.
//
// The roster's hint (`_hint`, under the panel) shows only while the panel is
// hidden: its authored text ("tap a monster ...") until a card is selected,
// and for a locked kind the text `_lockedKey` with the kind's name, which says how
// to get it (beat it in a fight: the win offers it).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

class BootcampMonsterCard;
class ZanMonster;
class ZanMonsterLevel;

class ZanMonsterStatDisplay : public engine::Component {
public:
    void Show();
    void Hide();
    bool Shown() const;

    // What the upgrade area offers for a kind at `level` of `table` when the
    // player has `coins`: the rule of ShowCorrectButton, for others (the
    // autoplay bot) to follow too.
    enum class UpgradeOffer { None, Coins, Advertisement, NotYet, MaxLevel };
    static UpgradeOffer OfferFor(const ZanMonsterLevel& table, int level, int coins, float adShare);
    UpgradeOffer OfferFor(const ZanMonsterLevel& table, int level, int coins) const {
        return OfferFor(table, level, coins, _adUpgradeShare);
    }
    ZanMonster* DisplayedMonster() const { return _displayedMonster.Get(); }

    void OnMonsterDisplaySwitched(BootcampMonsterCard& card);
    void DisplayMonster(ZanMonster* monster);
    void ShowCorrectButton(ZanMonster& monster);
    // `forced`: granted by an advertisement, which takes the coins the
    // player has towards the cost and pays the rest.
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
    float _adUpgradeShare = 0;  // share of the cost the coins must reach before an advertisement tops them up
    engine::Ref<engine::Text> _hint;  // optional
    std::string _lockedKey = "bootcamp.lockedHint";  // {0}: the kind

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowHint(engine::LocalText text);

    engine::Ref<ZanMonster> _displayedMonster;
    std::string _hintKey;  // the hint as authored
    engine::ScopedConnection _switched, _statsChanged;
    engine::ScopedConnection _coinClick, _adUpgradeClick, _adUnlockClick;
    bool _adInProgress = false;  // one advertisement at a time from this panel
    // Shows the rewarded advertisement of `placement` for the displayed monster;
    // `reward` runs only if that monster is still the one displayed when it pays.
    void ShowRewardedForDisplayed(const char* placement, void (ZanMonsterStatDisplay::*reward)(bool), bool forced);
};
