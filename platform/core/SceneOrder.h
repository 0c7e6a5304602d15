#pragma once
// The order of a walk through the loaded scenes: scenes in the order they
// are listed, then their roots in order, then depth first (a parent before
// its children, children in order), and an object's components in order.
// What a search of the scenes would meet first, without walking them.
namespace engine {

class Component;
class SceneObject;

// Whether `a` comes before `b` in a depth-first walk of one tree (an
// ancestor before its descendants). Objects of different trees compare by
// SceneOrderBefore.
bool HierarchyBefore(const SceneObject& a, const SceneObject& b);
// Whether `a` comes before `b` in a walk of the loaded scenes.
bool SceneOrderBefore(const SceneObject& a, const SceneObject& b);
bool SceneOrderBefore(const Component& a, const Component& b);

}  // namespace engine
