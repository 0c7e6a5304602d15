#pragma once
// MonsterCatalog: the authored, ordered list of monster kinds the player can
// own. Order matters: summoning takes the first kind whose pattern matches.
#include <string>
#include <vector>

#include "platform/content/ContentRefs.h"

class ZanMonster;

class MonsterCatalog {
public:
    std::vector<engine::TemplateRef> monsters;

    // A template whose monster has this Name.
    bool Contains(const std::string& name) const;
    // The monster of entry i (a prototype never placed in a scene), or null
    // when the template carries no monster.
    const ZanMonster* MonsterAt(std::size_t i) const;
};
