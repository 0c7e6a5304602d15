#include "platform/graphics/Shape.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {
std::vector<Shape*>& Listed() {
    static std::vector<Shape*> shapes;
    return shapes;
}
long g_enableCounter = 0;
}  // namespace

const std::vector<Shape*>& Shape::All() { return Listed(); }

void Shape::SetGradient(const Gradient& gradient) { _gradient = gradient; }

int Shape::CurveSegments(float pixelRadius, int maxSegments, int minSegments) {
    if (!(pixelRadius > 0)) return maxSegments;
    // About one segment per 5 pixels of outline, rounded up to a step.
    float wanted = 2 * Pi * pixelRadius / 5;
    static constexpr int steps[] = {4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256};
    int n = steps[std::size(steps) - 1];
    for (int s : steps)
        if (s >= wanted) {
            n = s;
            break;
        }
    return std::clamp(n, std::min(minSegments, maxSegments), maxSegments);
}

const Mesh2D& Shape::LocalMesh(float pixelsPerUnit) const {
    int detail = pixelsPerUnit > 0 ? Detail(pixelsPerUnit) : 0;
    if (detail != _meshDetail) _dirty = true;
    if (_dirty) {
        _mesh = BuildMesh(detail);
        _meshDetail = detail;
        _dirty = false;
        _shadesValid = false;
    }
    // Shades depend only on the gradient's geometry; colours are applied per draw.
    if (!_shadesValid || !(_meshGradient == _gradient)) {
        ApplyGradient(_mesh, _gradient);
        _meshGradient = _gradient;
        _shadesValid = true;
    }
    return _mesh;
}

void Shape::OnEnable() {
    auto& list = Listed();
    _enableOrder = ++g_enableCounter;
    _slot = list.size();
    list.push_back(this);
}

void Shape::OnDisable() {
    auto& list = Listed();
    if (_slot < list.size() && list[_slot] == this) {
        // Keep enable order: erase rather than swap, then fix the later slots.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(_slot));
        for (std::size_t i = _slot; i < list.size(); ++i) list[i]->_slot = i;
    }
    _slot = static_cast<std::size_t>(-1);
}

}  // namespace engine
