/*
 * Numbers component classes for the whole process and keeps each thread's cast answers in a table
 * indexed by concrete class, then by asked slot.
 */
#include "platform/core/ComponentTypes.h"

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
    // The size is read before the insert, so new classes get 0, 1, 2 and so on, while a known
    // class keeps its number.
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
    // Skipped slots must read as unknown: storing slot 3 in an empty row leaves 0 to 2 as
    // kCastUnknown, where zero would pass for a real offset.
    if (row.size() <= static_cast<std::size_t>(slot)) row.resize(static_cast<std::size_t>(slot) + 1, kCastUnknown);
    row[static_cast<std::size_t>(slot)] = answer;
}

}  // namespace engine::detail
