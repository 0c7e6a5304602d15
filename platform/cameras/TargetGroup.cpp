/*
 * Reduces a set of weighted objects to a bounding sphere. IsEmpty, Center and Radius share one
 * filter, ForEachCounted, so they agree on who counts.
 */
#include "platform/cameras/TargetGroup.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace engine {

template <class F>
void TargetGroup::ForEachCounted(F&& f) const {
    for (const Member& m : _members) {
        SceneObject* o = m.target.Get();
        if (!o || !o->ActiveInHierarchy() || m.weight <= 0) continue;
        f(m, o->GetTransform().Position());
    }
}

void TargetGroup::AddMember(SceneObject& target, float weight, float radius) {
    for (Member& m : _members)
        if (m.target.Get() == &target) {
            m.weight = weight;
            m.radius = radius;
            return;
        }
    _members.push_back({Ref<SceneObject>(&target), weight, radius});
}

void TargetGroup::RemoveMember(const SceneObject& target) {
    std::erase_if(_members, [&](const Member& m) { return m.target.Get() == &target; });
}

bool TargetGroup::IsEmpty() const {
    bool any = false;
    ForEachCounted([&](const Member&, Vec3) { any = true; });
    return !any;
}

Vec3 TargetGroup::Center() const {
    Vec3 sum{};
    float weights = 0;
    ForEachCounted([&](const Member& m, Vec3 p) {
        sum += p * m.weight;
        weights += m.weight;
    });
    // Weights 1 at x = 0 and 3 at x = 4 put the centre at 12 / 4 = 3.
    return weights > 0 ? sum / weights : GetTransform().Position();
}

float TargetGroup::Radius() const {
    Vec3 c = Center();
    float r = 0;
    // A negative radius counts as zero, leaving the member's position still inside the sphere.
    ForEachCounted([&](const Member& m, Vec3 p) { r = std::max(r, Distance(p, c) + std::max(0.0f, m.radius)); });
    return r;
}

}  // namespace engine
