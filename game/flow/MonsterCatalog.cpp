/*
 * Reaches monsters through their templates, and finds a name by walking the list from the front.
 */
#include "game/flow/MonsterCatalog.h"

#include "game/combat/ZanMonster.h"
#include "game/flow/FlowTypes.h"
#include "platform/content/TypeRegistry.h"

bool MonsterCatalog::Contains(const std::string& name) const {
    // Entries whose template has no monster come back null and are skipped.
    for (std::size_t i = 0; i < monsters.size(); ++i)
        if (const ZanMonster* m = MonsterAt(i); m && m->Name() == name) return true;
    return false;
}

const ZanMonster* MonsterCatalog::MonsterAt(std::size_t i) const {
    // An index past the end gives null too, so callers need just one check.
    return i < monsters.size() ? ZanMonster::OfTemplate(monsters[i]) : nullptr;
}

void RegisterMonsterCatalogTypes() {
    engine::RegisterRecord<MonsterCatalog>("MonsterCatalog").Field("monsters", &MonsterCatalog::monsters);
}
