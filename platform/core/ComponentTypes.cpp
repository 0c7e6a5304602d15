#include "platform/core/ComponentTypes.h"

#include "platform/core/Component.h"

#include <atomic>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine::detail {

namespace {
struct ClassIds {
    std::mutex mutex;
    std::unordered_map<std::type_index, int> ids;
};
ClassIds& Ids() {
    static ClassIds ids;
    return ids;
}
std::atomic<int> gNextSlot{0};
}  // namespace

int ConcreteClassId(const std::type_info& type) {
    ClassIds& c = Ids();
    std::lock_guard lock(c.mutex);
    auto [it, inserted] = c.ids.try_emplace(std::type_index(type), static_cast<int>(c.ids.size()));
    return it->second;
}

int NextAskedTypeSlot() { return gNextSlot++; }

std::vector<std::vector<std::int32_t>>& CastTable() {
    thread_local std::vector<std::vector<std::int32_t>> table;
    return table;
}

void RememberCast(int classId, int slot, std::int32_t answer) {
    if (classId < 0 || slot < 0) return;
    auto& table = CastTable();
    if (table.size() <= static_cast<std::size_t>(classId)) table.resize(static_cast<std::size_t>(classId) + 1);
    auto& row = table[static_cast<std::size_t>(classId)];
    if (row.size() <= static_cast<std::size_t>(slot)) row.resize(static_cast<std::size_t>(slot) + 1, kCastUnknown);
    row[static_cast<std::size_t>(slot)] = answer;
}

namespace {
std::vector<std::vector<Component*>>& Lists() {
    // Never destroyed: a component may outlive the statics at exit.
    static auto* lists = new std::vector<std::vector<Component*>>;
    return *lists;
}
}  // namespace

void ComponentClasses::Add(Component& c) {
    if (c._classId < 0 || c._classSlot >= 0) return;
    auto& lists = Lists();
    if (lists.size() <= static_cast<std::size_t>(c._classId)) lists.resize(static_cast<std::size_t>(c._classId) + 1);
    auto& list = lists[static_cast<std::size_t>(c._classId)];
    c._classSlot = static_cast<int>(list.size());
    list.push_back(&c);
}

void ComponentClasses::Remove(Component& c) {
    if (c._classSlot < 0) return;
    auto& list = Lists()[static_cast<std::size_t>(c._classId)];
    Component* last = list.back();
    list[static_cast<std::size_t>(c._classSlot)] = last;
    last->_classSlot = c._classSlot;
    list.pop_back();
    c._classSlot = -1;
}

int ComponentClasses::Count() { return static_cast<int>(Lists().size()); }

const std::vector<Component*>& ComponentClasses::Of(int classId) {
    static const std::vector<Component*> none;
    auto& lists = Lists();
    return classId >= 0 && static_cast<std::size_t>(classId) < lists.size() ? lists[static_cast<std::size_t>(classId)]
                                                                             : none;
}

}  // namespace engine::detail
