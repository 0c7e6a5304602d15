#pragma once
// TargetGroup: a set of scene objects framed together (the two fighters of a
// close-up). Each member has a weight (its pull on the centre) and a radius
// (how much room it needs around its position). Members that are gone or
// inactive are left out.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class SceneObject;

class TargetGroup : public Component {
public:
    struct Member {
        Ref<SceneObject> target;
        float weight = 1;
        float radius = 1;
    };

    void AddMember(SceneObject& target, float weight = 1, float radius = 1);
    void RemoveMember(const SceneObject& target);
    void Clear() { _members.clear(); }
    const std::vector<Member>& Members() const { return _members; }

    // True when no member counts (none, all gone, inactive or weightless).
    bool IsEmpty() const;
    // Weighted centre of the counted members; this object's position when empty.
    Vec3 Center() const;
    // Radius of the sphere around Center() that holds every counted member's own sphere.
    float Radius() const;

private:
    friend struct CamerasContent;
    template <class F>
    void ForEachCounted(F&& f) const;
    std::vector<Member> _members;
};

}  // namespace engine
