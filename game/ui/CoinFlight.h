#pragma once
// CoinFlight: coins that fly across a screen, one after the other, from one
// element to another: the win screen's earned amount into its coin counter.
// The flyers are images authored hidden under a parent that covers the
// screen's canvas (anchored at its lower left, so a position is a canvas
// point); Play shows each at `_from`'s centre after its turn and moves it to
// `_to`'s centre, where it disappears and gives `_to` a small punch.
// Everything runs on the real-time clock, as the screens' animations do.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenSequence.h"

namespace engine {
class RectTransform;
}

class CoinFlight : public engine::Component {
public:
    // Starts the flight after `delay` real seconds (a flight under way starts over).
    void Play(float delay);
    void Stop();
    // Real seconds from the start of the flight to the first and to the last landing.
    float FirstLanding() const { return _flightSeconds; }
    float LastLanding() const;
    bool Flying() const;

    // Authored settings.
    engine::Ref<engine::RectTransform> _from, _to;
    std::vector<engine::Ref<engine::RectTransform>> _flyers;
    float _flightSeconds = 0.55f;
    float _stagger = 0.07f;  // between two coins' starts

protected:
    void OnDisable() override { Stop(); }

private:
    engine::TweenSequence _flight;
};
