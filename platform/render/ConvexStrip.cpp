#include "platform/render/ConvexStrip.h"

namespace engine {

void AppendConvexStrip(std::vector<int>& out, int base, int first, int n, int start) {
    if (n < 3) return;
    // Two fronts walk round the ring in opposite directions from `start`;
    // each further triangle joins the edge between them to the next vertex
    // of one side, the sides taking turns.
    const int o = base + first;
    int left = (start + 1) % n, right = (start + n - 1) % n;
    out.insert(out.end(), {o + start, o + left, o + right});
    bool leftTurn = true;
    for (int k = 0; k < n - 3; ++k) {
        const int next = leftTurn ? (left + 1) % n : (right + n - 1) % n;
        out.insert(out.end(), {o + left, o + right, o + next});
        (leftTurn ? left : right) = next;
        leftTurn = !leftTurn;
    }
}

}  // namespace engine
