#pragma once
// ZanUnlockUI: the dialog after a won fight that offers a beaten monster kind
// the player can own but does not own yet. The player unlocks it (the grant
// button, or a rewarded advertisement) or skips it; a skipped kind stays
// available (-1) and can be unlocked later in the Bootcamp. The offered
// monster stands on the portrait stage (ZanMonsterPortrait).
//
// Kinds wait in a first-in, first-out queue that lasts for one engine (a new
// engine starts with none waiting); CheckUnlockQueue shows them one
// after another and then ends, so the caller's completion (the win screen)
// follows the last dialog. A queued kind that is already unlocked when its
// turn comes is dropped, so the routine always ends.
#include <deque>
#include <string>
#include <vector>

#include "framework/tasks/CoroutineBuilder.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

class ZanMonster;

class ZanUnlockUI : public engine::Component {
public:
    struct Queued {
        engine::Ref<const ZanMonster> monster;  // may be gone by its turn
        std::string name;
    };

    static ZanUnlockUI* Instance() { return _instance; }

    // Appends `monster` and marks its kind available (-1).
    static void AddMonsterToQueue(const ZanMonster& monster);
    // The queued kinds' names, head first.
    static std::vector<std::string> Queue();
    // Shows the queued dialogs one after another, hosted by `host`; the
    // caller adds its completion. The first dialog opens at once.
    static Halvorn::Utils::CoroutineBuilder CheckUnlockQueue(engine::Component& host);
    // Queues every kind of the player catalog, in catalog order (owned kinds
    // too: they become available again).
    static void DebugUnlockAll();

    bool Displayed() const { return _displayed; }
    bool MonstersInQueue() const { return !Pending().empty(); }
    // The offered kind's name while displayed.
    const std::string& OfferedName() const { return _offeredName; }
    ZanMonster* DisplayedMonster() const { return _displayedMonster.Get(); }

    void Show(bool show);
    void ShowNextMonster();
    void SetMonster(const Queued& entry);
    void UnlockWithAd();
    void Unlock();
    void Skip();

    // Authored settings.
    engine::Ref<engine::Canvas> _canvas;  // the one on this object when left empty
    engine::Ref<engine::Button> _adUnlockButton;
    engine::Ref<engine::Button> _unlockButton;  // optional: the direct grant
    engine::Ref<engine::Button> _skipButton;
    engine::Ref<engine::Text> _nameLabel;  // optional: the offered kind's name

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    static inline ZanUnlockUI* _instance = nullptr;
    static std::deque<Queued>& Pending();

    bool _displayed = false;
    bool _adInProgress = false;
    std::string _offeredName;
    engine::Ref<const ZanMonster> _offered;  // the kind to grant: the stage copy, else the catalog's
    engine::Ref<ZanMonster> _displayedMonster;
    engine::ScopedConnection _adClick, _unlockClick, _skipClick;
};
