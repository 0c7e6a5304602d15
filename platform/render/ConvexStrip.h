#pragma once
// Triangulating a convex outline for a rasteriser that scans each
// triangle's bounding box (SDL's software renderer does).
#include <vector>

namespace engine {

// Appends to `out` a zig-zag strip over a convex ring of n >= 3 points, the
// points first .. first + n - 1 in ring order (indices offset by `base`),
// starting at ring position `start`. Its triangles are thin
// bands across the shape, where a fan from the centre makes long slivers
// whose bounding boxes overlap many times: cheaper for a rasteriser that
// scans each triangle's box.
void AppendConvexStrip(std::vector<int>& out, int base, int first, int n, int start);

}  // namespace engine
