#pragma once
// ZanUnlockUI: the queue of beaten enemy kinds to offer for unlocking after a
// won fight. Placeholder until the unlock dialogs are built: the queue is
// kept (kinds by name, each once), and the unlock routine shows no dialog, so
// the win screen opens one frame after it is asked for.
#include <string>
#include <vector>

#include "framework/tasks/CoroutineBuilder.h"

class ZanMonster;

class ZanUnlockUI {
public:
    static void AddMonsterToQueue(const ZanMonster& monster);
    static const std::vector<std::string>& Queue() { return _queue; }
    static void ClearQueue() { _queue.clear(); }
    // The routine that shows the queued dialogs, hosted by `host`; its
    // completion is the caller's to add.
    static Halvorn::Utils::CoroutineBuilder CheckUnlockQueue(engine::Component& host);

private:
    static inline std::vector<std::string> _queue;
};
