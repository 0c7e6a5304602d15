/*
 * Decides which of two objects or components a walk of the loaded scenes would meet first, by
 * comparing their ancestor chains. Objects under different roots are ordered by scene and root
 * position, those under one root by where their chains part. The two object comparisons call each
 * other, but each hands over only the case the other settles itself, so the calls end. Comparing
 * an item with itself gives false, as a sort needs.
 */
#include "platform/core/SceneOrder.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

namespace engine {

namespace {

// Root first.
void Chain(const SceneObject& o, std::vector<const SceneObject*>& out) {
    out.clear();
    for (const SceneObject* p = &o; p; p = p->Parent()) out.push_back(p);
    std::reverse(out.begin(), out.end());
}

// Where a root sits among the roots of the loaded scenes.
std::pair<std::size_t, std::size_t> RootPlace(const SceneObject& root) {
    if (!Engine::Exists()) return {0, 0};
    const std::vector<Scene*> scenes = Engine::Current().Scenes().LoadedScenes();
    for (std::size_t s = 0; s < scenes.size(); ++s) {
        if (scenes[s] != root.GetScene()) continue;
        const auto& roots = scenes[s]->Roots();
        for (std::size_t r = 0; r < roots.size(); ++r)
            if (roots[r].get() == &root) return {s, r};
        // A root missing from its scene's list sorts after the listed ones; one whose scene is not
        // loaded sorts after every scene.
        return {s, roots.size()};
    }
    return {scenes.size(), 0};
}

}  // namespace

bool HierarchyBefore(const SceneObject& a, const SceneObject& b) {
    // Kept between calls to reuse their storage.
    thread_local std::vector<const SceneObject*> pa, pb;
    Chain(a, pa);
    Chain(b, pb);
    if (pa[0] != pb[0]) return SceneOrderBefore(*pa[0], *pb[0]);
    std::size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pa.size()) return i != pb.size();  // a is b or an ancestor of it
    if (i == pb.size()) return false;           // b is an ancestor of a
    // The chains part at i, below the shared parent at i - 1. For Arena/A/X and Arena/B, i is 1,
    // and whichever of A and B is listed first decides.
    for (const auto& sibling : pa[i - 1]->Children()) {
        if (sibling.get() == pa[i]) return true;
        if (sibling.get() == pb[i]) return false;
    }
    return false;
}

bool SceneOrderBefore(const SceneObject& a, const SceneObject& b) {
    const SceneObject* ra = &a;
    while (ra->Parent()) ra = ra->Parent();
    const SceneObject* rb = &b;
    while (rb->Parent()) rb = rb->Parent();
    if (ra != rb) return RootPlace(*ra) < RootPlace(*rb);
    return HierarchyBefore(a, b);
}

bool SceneOrderBefore(const Component& a, const Component& b) {
    if (&a.Object() != &b.Object()) return SceneOrderBefore(a.Object(), b.Object());
    for (const auto& c : a.Object().Components()) {
        if (c.get() == &a) return &a != &b;
        if (c.get() == &b) return false;
    }
    return false;
}

}  // namespace engine
