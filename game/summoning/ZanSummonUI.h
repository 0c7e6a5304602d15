#pragma once
// ZanSummonUI: the summoning panel. It answers the fight's summon request:
// the player switches element signs on and off, and the signs that are on,
// in the order they were switched on, form a sequence. As soon as the
// sequence equals the pattern of a catalog monster (the first in catalog
// order), an owned monster completes the request's token and the panel
// hides; a monster the player does not own starts the panel over and is
// named in the authored locked notice, which shows for _noticeSeconds of
// real time (the tutorial may hold the game clock).
//
// While the player draws, every sign button previews the pictures of the
// first two owned monsters whose pattern the next press of that sign leads
// towards (the pattern starts with the sequence followed by that sign).
//
// The panel is hidden on creation and shown by each summon request; it keeps
// only the latest token.
#include <memory>
#include <string>
#include <vector>

#include "game/combat/ZanFight.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class MonsterCatalog;
class ZanSummonButton;

namespace engine {
class Canvas;
class SceneObject;
class Text;
}

class ZanSummonUI : public engine::Component {
public:
    void OnSummonRequested(const std::shared_ptr<ZanFight::SummonToken>& token);
    // Toggles the button's sign, updates the previews and summons on a match.
    void SummonSign(ZanSummonButton& button);
    // The first catalog template whose pattern equals the sequence exactly,
    // owned or not; empty when none matches or there is no catalog.
    engine::TemplateRef CheckForSummon();
    void CheckPreviews();
    void Summon(const engine::TemplateRef& monsterTemplate);
    // Clears the sequence and switches every sign off (as showing the panel does).
    void ResetSequence() { ToggleVisibility(true); }
    // Showing clears the sequence, switches every active sign off and
    // recomputes the previews; hiding leaves them as they are.
    void ToggleVisibility(bool show);

    std::string Sequence() const { return {_currentSequence.begin(), _currentSequence.end()}; }
    bool Shown() const;
    const std::vector<engine::Ref<ZanSummonButton>>& Buttons() const { return _buttons; }
    const std::shared_ptr<ZanFight::SummonToken>& Token() const { return _token; }

    // Authored settings.
    engine::AssetRef<MonsterCatalog> _catalog;  // the player catalog; its order decides
    engine::Ref<engine::Canvas> _canvas;        // on the same object when left empty
    engine::Ref<engine::SceneObject> _lockedNotice;  // optional; shown for a locked match
    engine::Ref<engine::Text> _lockedText;           // in the notice
    std::string _lockedKey = "summon.locked";        // its text; "{0}" is the monster's name
    float _noticeSeconds = 2.5f;  // real time the locked notice stays

    bool LockedNoticeShown() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowLockedNotice(const std::string& monsterName);

    std::vector<char> _currentSequence;
    std::shared_ptr<ZanFight::SummonToken> _token;
    std::vector<engine::Ref<ZanSummonButton>> _buttons;
    std::vector<engine::ScopedConnection> _connections;
    double _noticeUntil = -1;  // real seconds; -1 while no notice shows
};
