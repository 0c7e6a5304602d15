#pragma once
// InfinitySymbol: moves its object on a figure-eight every frame (period 2 pi
// seconds of game time): local position = (sin T x width, sin 2T x height, 0).
#include "platform/core/Component.h"

class InfinitySymbol : public engine::Component {
public:
    float _width = 720;
    float _height = 360;

protected:
    void OnFrame() override;
};
