#pragma once
// Anything drawn with one main colour (shapes, images, texts) exposes it here,
// so tweens and animators can fade and tint it without knowing its type.
#include "platform/core/Math.h"

namespace engine {

class Colored {
public:
    virtual ~Colored() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float a) { SetColor(GetColor().WithAlpha(a)); }
};

}  // namespace engine
