#include "game/ui/ZanUnlockUI.h"

#include <algorithm>

#include "game/combat/ZanMonster.h"

void ZanUnlockUI::AddMonsterToQueue(const ZanMonster& monster) {
    if (std::find(_queue.begin(), _queue.end(), monster.Name()) == _queue.end()) _queue.push_back(monster.Name());
}

Halvorn::Utils::CoroutineBuilder ZanUnlockUI::CheckUnlockQueue(engine::Component& host) {
    return Halvorn::Utils::CoroutineBuilder::Frames(host, 1);
}
