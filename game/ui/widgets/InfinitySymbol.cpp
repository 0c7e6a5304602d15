/*
 * Derives the local position from game time alone, so no state carries over between frames and no
 * error builds up.
 */
#include "game/ui/widgets/InfinitySymbol.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void InfinitySymbol::OnFrame() {
    const double t = engine::Time::GameTime();
    GetTransform().SetLocalPosition(
        {static_cast<float>(std::sin(t)) * _width, static_cast<float>(std::sin(2 * t)) * _height, 0});
}
