#pragma once
// The type index of components: every concrete component class gets a small
// number when its first instance is added to an object, and every class a
// lookup asks for ("is this a Canvas?") a small number of its own. The
// answer to "is an object of concrete class C a T, and where is its T part"
// depends only on the two classes, so it is worked out once (by
// dynamic_cast) and kept in a table; GetComponent<T> and its relatives then
// cost a table read per component instead of a walk of the class tree.
//
// Classes get their numbers on whatever thread adds or asks first; the
// table of answers is per thread, so reading it takes no lock.
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace detail {

// The number of a concrete class (from typeid of a live object).
int ConcreteClassId(const std::type_info& type);
// A fresh number for a class asked about.
int NextAskedTypeSlot();

template <class T>
int AskedTypeSlot() {
    static const int slot = NextAskedTypeSlot();
    return slot;
}

// Per concrete class, per asked class: unknown, "not a T", or the byte
// offset from the Component part to the T part.
constexpr std::int32_t kCastUnknown = INT32_MIN;
constexpr std::int32_t kCastNo = INT32_MAX;

std::vector<std::vector<std::int32_t>>& CastTable();

inline std::int32_t KnownCast(int classId, int slot) {
    auto& table = CastTable();
    if (classId < 0 || static_cast<std::size_t>(classId) >= table.size()) return kCastUnknown;
    const auto& row = table[static_cast<std::size_t>(classId)];
    return static_cast<std::size_t>(slot) < row.size() ? row[static_cast<std::size_t>(slot)] : kCastUnknown;
}

void RememberCast(int classId, int slot, std::int32_t answer);

}  // namespace detail
}  // namespace engine
