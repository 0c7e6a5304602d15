/*
 * Turns presses on sign buttons into a character sequence, and the sequence into a summoned
 * monster. A press enters at SummonSign, which edits the sequence, switches the button and looks
 * for a match; a match goes on to Summon, which completes the stored token or restarts the
 * drawing. Matching and previews are both computed from the sequence, so it must change before
 * either runs. Visibility is the canvas's enabled flag, while the locked notice has its own
 * real-time deadline, checked in OnFrame.
 */
#include "game/summoning/ZanSummonUI.h"

#include <algorithm>

#include "game/combat/ZanMonster.h"
#include "game/flow/MonsterCatalog.h"
#include "game/flow/ZanPlayerData.h"
#include "game/summoning/SummoningTypes.h"
#include "game/summoning/ZanSummonButton.h"
#include "platform/content/Template.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

using engine::Log;

namespace {

std::string ObjectName(const engine::TemplateRef& t) { return t ? t->Name() : std::string(); }

}  // namespace

void ZanSummonUI::OnCreate() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    for (ZanSummonButton* button : GetComponentsInChildren<ZanSummonButton>(true)) {
        _buttons.emplace_back(button);
        // Filled in here so that the press can be connected below without relying on the button's
        // own OnCreate having run first.
        if (!button->_button) button->_button = button->GetComponent<engine::Button>();
        if (engine::Button* pressable = button->GetButton()) {
            engine::Ref<ZanSummonButton> ref(button);
            _connections.emplace_back(pressable->Clicked().Add([this, ref] {
                if (ZanSummonButton* b = ref.Get()) SummonSign(*b);
            }));
        }
    }
    _connections.emplace_back(ZanFight::SummonRequested().Add(
        [this](const std::shared_ptr<ZanFight::SummonToken>& token) { OnSummonRequested(token); }));
    if (engine::SceneObject* notice = _lockedNotice.Get()) notice->SetActive(false);
    ToggleVisibility(false);
}

void ZanSummonUI::OnFrame() {
    if (_noticeUntil < 0 || engine::Time::RealTime() < _noticeUntil) return;
    _noticeUntil = -1;
    if (engine::SceneObject* notice = _lockedNotice.Get()) notice->SetActive(false);
}

bool ZanSummonUI::LockedNoticeShown() const {
    const engine::SceneObject* notice = _lockedNotice.Get();
    // Hiding the panel only disables the canvas and leaves the notice object active, so the notice
    // counts as shown only while the panel is too.
    return notice && notice->ActiveInHierarchy() && Shown();
}

void ZanSummonUI::ShowLockedNotice(const std::string& monsterName) {
    engine::SceneObject* notice = _lockedNotice.Get();
    if (!notice) return;
    if (engine::Text* label = _lockedText.Get())
        label->SetLocal(engine::LocalText(_lockedKey, {engine::TextArg::Of(ZanMonster::ShownNameOf(monsterName))}));
    notice->SetActive(true);
    // A further locked match moves the deadline on: shown at 10 s it ends at 12.5 s with the
    // default, and matched again at 11 s it ends at 13.5 s.
    _noticeUntil = engine::Time::RealTime() + _noticeSeconds;
}

bool ZanSummonUI::Shown() const {
    const engine::Canvas* canvas = _canvas.Get();
    return canvas && canvas->Enabled();
}

void ZanSummonUI::OnSummonRequested(const std::shared_ptr<ZanFight::SummonToken>& token) {
    _token = token;
    ToggleVisibility(true);
    CheckPreviews();
}

void ZanSummonUI::ToggleVisibility(bool show) {
    if (show) {
        // Cleared before the signs go off, because Enable raises SignActivated synchronously and
        // its listeners, like the previews below, must find an empty sequence.
        _currentSequence.clear();
        for (const auto& ref : _buttons)
            if (ZanSummonButton* button = ref.Get(); button && button->Object().ActiveInHierarchy())
                button->Enable(false);
        CheckPreviews();
    }
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(show);
}

void ZanSummonUI::SummonSign(ZanSummonButton& button) {
    const char sign = button.Element();
    auto at = std::find(_currentSequence.begin(), _currentSequence.end(), sign);
    const bool contained = at != _currentSequence.end();
    if (contained) _currentSequence.erase(at);
    else _currentSequence.push_back(sign);
    button.Enable(!contained);
    if (engine::TemplateRef found = CheckForSummon()) Summon(found);
}

engine::TemplateRef ZanSummonUI::CheckForSummon() {
    if (!_catalog) return {};
    const std::string seq = Sequence();
    CheckPreviews();
    for (std::size_t i = 0; i < _catalog->monsters.size(); ++i) {
        const ZanMonster* monster = _catalog->MonsterAt(i);
        if (monster && monster->Pattern() == seq) return _catalog->monsters[i];
    }
    return {};
}

void ZanSummonUI::CheckPreviews() {
    const std::string seq = Sequence();
    for (const auto& ref : _buttons) {
        ZanSummonButton* button = ref.Get();
        if (!button) continue;
        std::pair<std::string, std::string> previews;
        if (_catalog) {
            const std::string next = seq + button->Element();
            for (std::size_t i = 0; i < _catalog->monsters.size(); ++i) {
                const ZanMonster* monster = _catalog->MonsterAt(i);
                if (!monster || !ZanPlayerData::IsMonsterUnlocked(*monster)) continue;
                // rfind from position 0 can match only at the start, which makes this a prefix
                // test. With "A" drawn, the F button looks for "AF": "AFI" returns 0 and is kept,
                // "FAF" returns npos and is skipped.
                if (monster->Pattern().rfind(next, 0) != 0) continue;
                // A monster with an empty sprite path leaves this slot free, so the next match
                // takes it.
                if (previews.first.empty()) {
                    previews.first = monster->Sprite();
                } else {
                    previews.second = monster->Sprite();
                    break;
                }
            }
        }
        button->SetPreviews(previews);
    }
}

void ZanSummonUI::Summon(const engine::TemplateRef& monsterTemplate) {
    const ZanMonster* monster = ZanMonster::OfTemplate(monsterTemplate);
    if (monster && ZanPlayerData::IsMonsterUnlocked(*monster)) {
        Log::Info("Monster found: " + ObjectName(monsterTemplate), &Object());
        // Hidden before the token completes: if completing led straight to another summon request,
        // hiding afterwards would close the panel that request had just opened.
        ToggleVisibility(false);
        // The token is kept: a late second Complete reaches nobody, since
        // the fight drops the token's listeners when it takes the monster.
        if (_token) _token->Complete(monsterTemplate);
        return;
    }
    Log::Info("Monster not yet unlocked: " + ObjectName(monsterTemplate), &Object());
    ToggleVisibility(true);
    ShowLockedNotice(monster ? monster->Name() : ObjectName(monsterTemplate));
}

// The lower bound on _noticeSeconds keeps the deadline from going negative, which OnFrame reads as
// no notice: at 1 s, a value of -2.5 would give -1.5 and the notice would stay up.
void RegisterZanSummonUITypes() {
    engine::RegisterComponent<ZanSummonUI>("ZanSummonUI")
        .Field("_catalog", &ZanSummonUI::_catalog)
        .Field("_canvas", &ZanSummonUI::_canvas)
        .Field("_lockedNotice", &ZanSummonUI::_lockedNotice)
        .Field("_lockedText", &ZanSummonUI::_lockedText)
        .Field("_lockedKey", &ZanSummonUI::_lockedKey)
        .Field("_noticeSeconds", &ZanSummonUI::_noticeSeconds, engine::FieldRange::AtLeast(0));
}
