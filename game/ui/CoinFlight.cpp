/*
 * Sends a row of coins from one screen element to another, one after the other. Play builds a
 * sequence of timed callbacks, and each callback places its coin and starts a separate tween for
 * the way, which hides the coin and punches the target's scale on landing.
 */
#include "game/ui/CoinFlight.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

// The centre of `r` in its canvas's units (y up), where a flyer anchored at
// the canvas's lower left stands when its anchored position is that point.
Vec2 CanvasCentre(const RectTransform& r) {
    const RectF c = RectTransform::LayoutOf(r.Object()).CanvasRect();
    return {c.x + c.w / 2, c.y + c.h / 2};
}

}  // namespace

// Counted without the delay given to Play. With _flightSeconds 0.5, _stagger 0.1 and six coins it
// is 0.5 + 0.1 * 5 = 1 second. An empty slot counts too, as it keeps its turn in Play.
float CoinFlight::LastLanding() const {
    const int n = static_cast<int>(_flyers.size());
    return _flightSeconds + _stagger * std::max(0, n - 1);
}

bool CoinFlight::Flying() const { return _flight.IsActive(); }

void CoinFlight::Stop() {
    _flight.Kill();
    for (const auto& f : _flyers)
        if (RectTransform* r = f.Get()) {
            // Killing _flight only stops coins that have not started; those under way have their
            // own tweens, found by the coin's object.
            Tween::KillTweens(r->Object());
            r->Object().SetActive(false);
        }
}

void CoinFlight::Play(float delay) {
    Stop();
    RectTransform* from = _from.Get();
    RectTransform* to = _to.Get();
    if (!from || !to) return;
    _flight = Tween::Sequence();
    for (std::size_t i = 0; i < _flyers.size(); ++i) {
        RectTransform* flyer = _flyers[i].Get();
        if (!flyer) continue;
        // The callbacks run later, when an object may be gone, so they hold references and check
        // them again.
        Ref<RectTransform> flyerRef(flyer), fromRef(from), toRef(to);
        const float start = delay + _stagger * static_cast<float>(i);
        const float seconds = _flightSeconds;
        // Each coin takes its way from where the two ends are when it starts
        // (the screen may still be settling before).
        _flight.InsertCallback(start, [flyerRef, fromRef, toRef, seconds] {
            RectTransform* f = flyerRef.Get();
            if (!f || !fromRef || !toRef) return;
            f->SetAnchors({0, 0}, {0, 0});
            f->SetAnchoredPosition(CanvasCentre(*fromRef));
            f->GetTransform().SetLocalScale(Vec3::One());
            f->Object().SetActive(true);
            // Fixed at the start: a target that moves during the flight is not followed.
            const Vec2 end = CanvasCentre(*toRef);
            Tween::To<Vec2>([flyerRef] { return flyerRef ? flyerRef->AnchoredPosition() : Vec2{}; },
                            [flyerRef](Vec2 v) {
                                if (flyerRef) flyerRef->SetAnchoredPosition(v);
                            },
                            end, seconds)
                .SetEase(Ease::InQuad)
                .SetUpdate(true)
                .OnComplete([flyerRef, toRef] {
                    if (flyerRef) flyerRef->Object().SetActive(false);
                    if (toRef) {
                        Transform& t = toRef->GetTransform();
                        // The previous coin's punch may still be running when coins land less than
                        // 0.2 seconds apart. Ending it and returning to scale one keeps the
                        // punches from adding up.
                        Tween::KillTweens(t);
                        t.SetLocalScale(Vec3::One());
                        Tween::PunchScale(t, {0.15f, 0.15f, 0.15f}, 0.2f, 6, 1).SetUpdate(true);
                    }
                })
                .SetTarget(f->Object());
        });
    }
    _flight.SetUpdate(true).SetTarget(*this);
}
