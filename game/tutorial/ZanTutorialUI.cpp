/*
 * Points the player at the control the current tutorial step needs: a highlighter frames it, the
 * screen dims and a text plate sits nearby. A step change picks an entry of _stateTargets and
 * stores it in _current; the late frame then brings the prompt up once that target is ready and
 * still. Both paths go through SetHighlightTarget, which starts the fade and the move. While the
 * prompt shows, PlaceHighlight follows the target and lets PlacePrompt look for a free place for
 * the plate. Placement works in this canvas's units, with y growing upward.
 */
#include "game/tutorial/ZanTutorialUI.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/tutorial/TutorialSteps.h"
#include "game/tutorial/TutorialTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIImage.h"

using namespace engine;

namespace {

constexpr float PlateGap = 14;     // canvas units between the highlight and the prompt
constexpr float EdgeMargin = 8;    // the prompt keeps this far from the canvas edges
constexpr float ObstacleGap = 16;  // and this far from other controls and texts
constexpr float PlateSidePadding = 28;  // between the prompt's text and its plate's ends
constexpr float PlaceStep = 12;    // canvas units between two places tried in a row
constexpr float ReplaceDistance = 16;  // a target that moved this far gets its prompt placed again
constexpr int StillFramesForReady = 2;
constexpr int RecheckFrames = 6;  // how often a shown prompt looks whether the screen moved into it
constexpr float HighlightPunch = -0.2f;

// Both sides are tested before multiplying, because two negative gaps would give a positive area.
// {0,0,10,10} and {6,8,10,10} share 4 by 2, so 8; rectangles that only touch give 0.
float OverlapArea(const RectF& a, const RectF& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// A negative `by` shrinks the rectangle, which FreePlace uses for the highlight.
RectF Grown(const RectF& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// The half-unit tolerance keeps rounding in the layout from counting as movement.
bool SameRect(const RectF& a, const RectF& b) {
    return std::abs(a.x - b.x) <= 0.5f && std::abs(a.y - b.y) <= 0.5f && std::abs(a.w - b.w) <= 0.5f &&
           std::abs(a.h - b.h) <= 0.5f;
}

// An object outside a canvas counts as hidden.
bool Shown(const SceneObject& o) {
    if (!o.ActiveInHierarchy()) return false;
    Canvas* c = RectTransform::CanvasOf(o);
    return c && c->IsShown();
}

RectF Lerp(const RectF& a, const RectF& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.w + (b.w - a.w) * t, a.h + (b.h - a.h) * t};
}

}  // namespace

void ZanTutorialUI::OnCreate() {
    if (!_canvas) _canvas = GetComponent<Canvas>();
}

void ZanTutorialUI::OnFirstFrame() {
    ShowTutorial(TutorialSteps::Running());
    // Must come before the subscription below, which delivers the current step at once and may
    // already set a target that this call would wipe.
    SetHighlightTarget(nullptr, 0);
    // Once complete, the steps the intro's play button still moves through
    // are not the player's business.
    if (!TutorialSteps::Running()) return;
    TutorialSteps* tutorial = TutorialSteps::Connected();
    Ref<ZanTutorialUI> self(this);
    _ftueListener = tutorial->SubscribeState([self](FtueState s) {
        if (self) self->FTUEOnStateChanged(s);
    });
}

void ZanTutorialUI::OnDestroy() {
    _ftueListener.Dispose();
    // The delayed call captures `this` without a Ref, so it has to be killed before the component
    // goes away.
    for (TweenHandle* t : {&_visibility, &_move, &_punch, &_delayed}) t->Kill();
}

void ZanTutorialUI::ShowTutorial(bool show) {
    if (Canvas* c = _canvas.Get()) c->SetEnabled(show);
}

void ZanTutorialUI::SetDebug() {
    StateTarget debug;
    debug.Target = _debugTarget;
    // Passing the address of a local is fine here: SetHighlightTarget copies the entry into
    // _current.
    SetHighlightTarget(_debugTarget ? &debug : nullptr, MoveSeconds);
}

void ZanTutorialUI::FTUEOnStateChanged(FtueState state) {
    // A prompt still waiting for its delay belongs to the step that just ended.
    _delayed.Kill();
    if (state == FtueState::TutorialComplete) {
        // Nothing is taught any more: the last step's control is not watched
        // for a prompt the next times it is ready.
        SetHighlightTarget(nullptr, 0);
        ShowTutorial(false);
        return;
    }
    // The first entry for the step wins; a second one with the same State is not reached. A step
    // without an entry fades the prompt out.
    auto it = std::find_if(_stateTargets.begin(), _stateTargets.end(),
                           [state](const StateTarget& t) { return t.State == state; });
    if (it == _stateTargets.end()) {
        SetHighlightTarget(nullptr, MoveSeconds);
        return;
    }
    if (it->Delay > 0) {
        // The old prompt fades within the first quarter of the wait: with a Delay of 2 it is gone
        // after 0.5 s and the new target is set at 2 s.
        SetHighlightTarget(nullptr, it->Delay * 0.25f);
        StateTarget target = *it;
        _delayed = Tween::DelayedCall(it->Delay, [this, target] { SetHighlightTarget(&target, MoveSeconds); })
                       .SetUpdate(true)
                       .SetTarget(*this);
        return;
    }
    SetHighlightTarget(&*it, MoveSeconds);
}

// A direct reference wins over the name. The name is looked up again on each call, so a control
// that appears after the step began can still be found.
SceneObject* ZanTutorialUI::ResolveTarget() const {
    if (RectTransform* r = _current.Target.Get()) return &r->Object();
    if (_current.TargetName.empty()) return nullptr;
    Selectable* s = UI::FindSelectable(_current.TargetName);
    return s ? &s->Object() : nullptr;
}

SceneObject* ZanTutorialUI::CurrentTarget() const { return ResolveTarget(); }

bool ZanTutorialUI::TargetReady(SceneObject& o, bool still) const {
    if (!Shown(o)) return false;
    if (auto* control = o.GetComponent<Selectable>()) {
        if (!control->IsInteractable()) return false;
        // The pointer test at the control's centre must return this very control, so a target
        // covered by another screen is not ready. A target without a Selectable skips both tests
        // and needs only to be shown.
        if (UI::PointerTargetAt(UI::ScreenCentre(*control)) != control) return false;
    }
    return !still || _stillFrames >= StillFramesForReady;
}

// Once a frame: how long the target has stood where it is.
void ZanTutorialUI::TrackTarget() {
    SceneObject* o = ResolveTarget();
    const RectF px = o ? RectTransform::CanvasToScreen(*o, RectTransform::LayoutOf(*o).CanvasRect()) : RectF{0, 0, 0, 0};
    // A new target is first compared with the old one's rectangle, which gives 0 when they differ;
    // two unmoved frames then give 1 and 2, enough for StillFramesForReady. A missing target
    // resets the count.
    _stillFrames = o && SameRect(px, _lastTargetPx) ? _stillFrames + 1 : 0;
    _lastTargetPx = px;
}

void ZanTutorialUI::SetHighlightTarget(const StateTarget* target, float duration) {
    // Two undelayed steps in a row on the same control keep the still count, so the second prompt
    // need not wait again.
    const bool sameTarget = target && target->Target.Get() == _current.Target.Get() &&
                            target->TargetName == _current.TargetName;
    _current = target ? *target : StateTarget{};
    if (!sameTarget) _stillFrames = 0;
    SceneObject* o = ResolveTarget();
    const bool show = o && TargetReady(*o, true);
    // The text is set before StartMove below, because PlacePrompt sizes the plate from what the
    // text shows.
    if (_prompt) _prompt->SetKey(_current.TextKey);
    if (!show) {
        // Forgetting the key while hidden means a prompt that goes away and returns is logged
        // again; one that merely stays up is not.
        _shownText.clear();
    } else if (_current.TextKey != _shownText) {
        _shownText = _current.TextKey;
        // Quoted in the fallback language: the log reads the same in any.
        if (!_shownText.empty())
            Log::Info("Tutorial prompt: " + engine::Localization::InFallback(engine::LocalText(_shownText)));
    }
    // Forces a full placement on the next PlaceHighlight, since text, size and preferred side may
    // all have changed.
    _promptPlaced = false;
    SetHighlighterVisibility(show, duration);
    if (show) StartMove(duration);
}

void ZanTutorialUI::StartMove(float duration) {
    if (!_highlighter) return;
    RectTransform* h = _highlighter->GetComponent<RectTransform>();
    if (h) {
        Vec2 size = h->SizeDelta(), centre = h->AnchoredPosition();
        // Turns the highlighter's centre and size into a corner rectangle, matching how
        // PlaceHighlight sets it: centre (100,50) with size 40 by 20 becomes {80,40,40,20}.
        // Starting from where it stands lets a new move take over from an interrupted one without
        // a jump.
        _from = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    _move.Kill();
    // The tween drives only this fraction: 0 is _from, 1 is the target. PlaceHighlight reads the
    // target's rectangle anew, so the move ends on the target even if that slides meanwhile.
    _follow = 0;
    Ref<ZanTutorialUI> self(this);
    _move = Tween::To<float>([self] { return self ? self->_follow : 1.0f; },
                             [self](float v) {
                                 if (self) self->_follow = v;
                             },
                             1.0f, duration)
                .SetEase(Ease::OutExpo)
                .SetUpdate(true)
                .SetTarget(*this);
    Transform& t = _highlighter->GetTransform();
    _punch.Kill();
    // A punch killed part way can leave the scale off; without this reset the next punch would
    // start from the wrong size.
    t.SetLocalScale(Vec3::One());
    _punch = Tween::PunchScale(t, {HighlightPunch, HighlightPunch, HighlightPunch}, duration * 0.5f, 10, 1)
                 .SetUpdate(true);
    // Without a duration the highlighter must already be on the target when PlaceHighlight runs
    // below.
    if (duration <= 0) _follow = 1;
    PlaceHighlight();
}

void ZanTutorialUI::SetHighlighterVisibility(bool show, float duration) {
    _showing = show;
    RectTransform* root = _highlightRoot.Get();
    // The root is switched on before the fade in, and switched off by the callback only after the
    // fade out.
    if (show && root) root->Object().SetActive(true);
    // Killing the earlier sequence also drops its pending callback; otherwise a hide followed
    // quickly by a show would switch the root off under the new prompt.
    _visibility.Kill();
    std::vector<Colored*> fading;
    if (_highlighter) fading.push_back(_highlighter.Get());
    if (_prompt) fading.push_back(_prompt.Get());
    if (_promptPlate)
        if (UIImage* plate = _promptPlate->GetComponent<UIImage>()) fading.push_back(plate);
    auto seq = Tween::Sequence();
    if (UIImage* dim = _dim.Get()) seq.Append(Tween::Fade(*dim, show ? _dimStrength : 0.0f, duration));
    // Joined to the dim's fade, so the parts change together over the same duration. The dim stops
    // at _dimStrength while these go to full opacity.
    for (Colored* c : fading) seq.Join(Tween::Fade(*c, show ? 1.0f : 0.0f, duration));
    Ref<RectTransform> rootRef = root;
    if (!show)
        seq.AppendCallback([rootRef] {
            if (rootRef) rootRef->Object().SetActive(false);
        });
    _visibility = seq.SetUpdate(true).SetTarget(*this);
}

// Gives the padded target in this canvas's units. It returns false, leaving `out` as it was,
// without a target, a canvas or a positive scale.
bool ZanTutorialUI::TargetRect(RectF& out) const {
    SceneObject* o = ResolveTarget();
    Canvas* own = _canvas ? _canvas->RootCanvas() : nullptr;
    if (!o || !own) return false;
    const float scale = own->ScaleFactor();
    if (scale <= 0) return false;
    // Screen pixels are the common ground here, because the target may sit on another canvas with
    // its own scale.
    const RectF px = RectTransform::CanvasToScreen(*o, RectTransform::LayoutOf(*o).CanvasRect());
    const float height = own->Size().y;
    const float pad = _highlightPadding;
    // Pixels count y downward, the canvas upward, so the target's lower edge becomes y. With scale
    // 2, canvas height 500, pad 10 and a target at y 100 with height 60: 500 - 160/2 - 10 = 410,
    // and the height is 30 + 20 = 50.
    out = {px.x / scale - pad, height - (px.y + px.h) / scale - pad, px.w / scale + 2 * pad, px.h / scale + 2 * pad};
    return true;
}

void ZanTutorialUI::PlaceHighlight() {
    RectF target;
    if (!_highlighter || !TargetRect(target)) return;
    const RectF r = Lerp(_from, target, std::clamp(_follow, 0.0f, 1.0f));
    if (RectTransform* h = _highlighter->GetComponent<RectTransform>()) {
        // With the anchors at the lower left and the pivot in the middle, the anchored position is
        // the rectangle's centre, the form StartMove reads back.
        h->SetAnchors({0, 0}, {0, 0});
        h->SetPivot({0.5f, 0.5f});
        h->SetAnchoredPosition({r.x + r.w / 2, r.y + r.h / 2});
        h->SetSizeDelta({r.w, r.h});
    }
    const Vec2 centre{target.x + target.w / 2, target.y + target.h / 2};
    // Measured from the target, not from the moving highlighter, so the plate does not hop along
    // during the move. A target that drifts 10 units keeps its plate; one that has moved 17 gets a
    // new place.
    if (!_promptPlaced || (centre - _placedFor).Length() > ReplaceDistance) {
        PlacePrompt();
    } else if (++_framesSincePlaced >= RecheckFrames) {
        // The screen may have changed since (a button grown in beside the
        // target, a screen gone that was hiding when the prompt came):
        // the plate moves when it is now in the way or a nearer place is free.
        _framesSincePlaced = 0;
        PlacePrompt(true);
    }
}

std::vector<RectF> ZanTutorialUI::ShownObstacles() const {
    std::vector<RectF> out;
    Canvas* own = _canvas ? _canvas->RootCanvas() : nullptr;
    if (!own || own->ScaleFactor() <= 0) return out;
    const float scale = own->ScaleFactor(), height = own->Size().y;
    auto add = [&](const SceneObject& o, RectF px) {
        if (px.w <= 0.5f || px.h <= 0.5f) return;
        Canvas* c = RectTransform::CanvasOf(o);
        // Skips this canvas's own controls and texts; otherwise the prompt's text would be an
        // obstacle to its own plate.
        if (!c || c->RootCanvas() == own) return;
        out.push_back({px.x / scale, height - (px.y + px.h) / scale, px.w / scale, px.h / scale});
    };
    // Interactability is not asked for: a control that is switched off still takes up space.
    for (Selectable* control : FindComponents<Selectable>())
        if (Shown(control->Object()))
            add(control->Object(),
                RectTransform::CanvasToScreen(control->Object(), RectTransform::LayoutOf(control->Object()).CanvasRect()));
    // Empty or almost transparent text leaves its place free.
    for (Text* text : FindComponents<Text>())
        if (Shown(text->Object()) && text->DrawColor().a > 0.05f && !text->ShownText().empty())
            add(text->Object(), text->ShownScreenRect());
    return out;
}

// Returns the first candidate clear of the highlight and the obstacles, or failing that the best
// one found. Candidates run in rows outward from the highlight, starting on the side `below` asks
// for, and then to its left and right.
RectF ZanTutorialUI::FreePlace(const RectF& highlight, Vec2 size, Vec2 canvas, const std::vector<RectF>& obstacles,
                               bool below) {
    std::vector<RectF> keepClear;
    keepClear.reserve(obstacles.size() + 1);
    // The gap is 14 - 16 = -2, so the highlight is shrunk by 2. A plate placed 14 away grows by 16
    // in the test and reaches 2 into the highlight, which then still counts as clear.
    keepClear.push_back(Grown(highlight, PlateGap - ObstacleGap));
    for (const RectF& o : obstacles) keepClear.push_back(o);
    auto covered = [&](const RectF& r) {
        float area = 0;
        // The sum is a score for comparing places: where two obstacles overlap, the shared part
        // counts twice.
        for (const RectF& o : keepClear) area += OverlapArea(Grown(r, ObstacleGap), o);
        return area;
    };
    // The max keeps the range valid for std::clamp when the plate hardly fits: canvas 300 and
    // plate 290 give 300 - 8 - 290 = 2, raised to 8.
    const float minX = EdgeMargin, maxX = std::max(EdgeMargin, canvas.x - EdgeMargin - size.x);
    const float minY = EdgeMargin, maxY = std::max(EdgeMargin, canvas.y - EdgeMargin - size.y);
    const float centred = std::clamp(highlight.x + highlight.w / 2 - size.x / 2, minX, maxX);
    // In order of preference: centred on the target, centred on the canvas, at the left margin, at
    // the right margin.
    const float xs[] = {centred, std::clamp(canvas.x / 2 - size.x / 2, minX, maxX), minX, maxX};
    const float aboveY = highlight.y + highlight.h + PlateGap, belowY = highlight.y - PlateGap - size.y;
    RectF best{centred, std::clamp(below ? belowY : aboveY, minY, maxY), size.x, size.y};
    float bestCover = -1;
    // Rows outward from the target, on both sides, nearest first.
    for (float d = 0; d <= canvas.y; d += PlaceStep)
        for (int side = 0; side < 2; ++side) {
            // Side 0 is the preferred one: with `below` true it goes down first, with `below`
            // false up first.
            const bool down = (side == 0) == below;
            // With a highlight at y 200, height 50, and a plate 40 high, the first rows are 264
            // above and 146 below, then 276 and 134.
            const float y = down ? belowY - d : aboveY + d;
            // A row that leaves the canvas is skipped instead of clamped, since clamping would
            // push it back over the target. The 0.01 allows for rounding.
            if (y < minY - 0.01f || y > maxY + 0.01f) continue;
            for (float x : xs) {
                const RectF r{x, y, size.x, size.y};
                const float cover = covered(r);
                if (cover <= 0) return r;
                // The strict comparison keeps the nearer place when two cover the same area.
                if (bestCover < 0 || cover < bestCover) best = r, bestCover = cover;
            }
        }
    // Beside the target, at its height, when no row above or below is clear.
    for (float x : {highlight.x - PlateGap - size.x, highlight.x + highlight.w + PlateGap}) {
        // Clamping may slide the plate over the highlight on a narrow canvas; covered() counts
        // that, as the highlight is in keepClear.
        const RectF r{std::clamp(x, minX, maxX), std::clamp(highlight.y + highlight.h / 2 - size.y / 2, minY, maxY),
                      size.x, size.y};
        const float cover = covered(r);
        if (cover <= 0) return r;
        if (cover < bestCover) best = r, bestCover = cover;
    }
    return best;
}

void ZanTutorialUI::PlacePrompt(bool onlyIfBetter) {
    RectTransform* plate = _promptPlate.Get();
    Canvas* own = _canvas ? _canvas->RootCanvas() : nullptr;
    RectF target;
    if (!plate || !own || !TargetRect(target)) return;
    // The plate fits its text: a short prompt needs less free space.
    Vec2 size = plate->SizeDelta();
    if (Text* text = _prompt.Get()) {
        const float authoredWidth = _plateWidth > 0 ? _plateWidth : size.x;
        // The authored width is kept on the first placement, because the plate's own size is
        // overwritten with the fitted one below.
        if (_plateWidth <= 0) _plateWidth = size.x;
        // Measured at the widest plate: a plate narrowed for a shorter prompt
        // would wrap this one.
        plate->SetSizeDelta({authoredWidth, size.y});
        const float scale = own->ScaleFactor();
        const float textWidth = scale > 0 ? text->ShownScreenRect().w / scale : 0;
        // With an authored width of 400, a text 180 wide gives 180 + 56 = 236, while one of 380
        // would need 436 and stays at 400.
        size.x = std::min(authoredWidth, textWidth + 2 * PlateSidePadding);
        plate->SetSizeDelta(size);
    }
    const std::vector<RectF> obstacles = ShownObstacles();
    const RectF r = FreePlace(target, size, own->Size(), obstacles, _current.PromptBelow);
    if (onlyIfBetter) {
        const Vec2 at = plate->AnchoredPosition();
        // The plate's position is its lower-left corner, as the anchors and pivot set at the end
        // of this method make it.
        const RectF now{at.x, at.y, size.x, size.y};
        bool inTheWay = false;
        for (const RectF& o : obstacles) inTheWay = inTheWay || OverlapArea(Grown(now, ObstacleGap), o) > 0;
        auto distance = [&](const RectF& q) {
            return (Vec2{q.x + q.w / 2, q.y + q.h / 2} - Vec2{target.x + target.w / 2, target.y + target.h / 2}).Length();
        };
        // A plate that is not in the way moves only for a clear gain, so it does not flicker
        // between similar places. At distance 100, a place at 90 is refused (90 > 84) and one at
        // 80 is taken.
        if (!inTheWay && distance(r) > distance(now) - ReplaceDistance) return;
    }
    plate->SetAnchors({0, 0}, {0, 0});
    plate->SetPivot({0, 0});
    plate->SetAnchoredPosition({r.x, r.y});
    _promptPlaced = true;
    _framesSincePlaced = 0;
    _placedFor = {target.x + target.w / 2, target.y + target.h / 2};
}

void ZanTutorialUI::OnLateFrame() {
    // Runs before TargetReady, which reads the still count updated here.
    TrackTarget();
    const bool hasTarget = !(_current.Target.Get() == nullptr && _current.TargetName.empty());
    if (hasTarget) {
        SceneObject* o = ResolveTarget();
        // It comes once ready; it stays while the target is there to tap
        // (a pulse or a slide of the target does not take it away).
        const bool visible = o && TargetReady(*o, !_showing);
        // Acts on a change only; calling SetHighlightTarget each frame would restart the fade and
        // the move.
        if (visible != _showing) {
            StateTarget keep = _current;
            SetHighlightTarget(&keep, MoveSeconds);
        }
    }
    if (_showing) PlaceHighlight();
}

void RegisterZanTutorialUITypes() {
    // The strings are the field names for content, so a member renamed in C++ should keep its
    // string.
    engine::RegisterRecord<ZanTutorialUI::StateTarget>("ZanTutorialUI.StateTarget")
        .Field("State", &ZanTutorialUI::StateTarget::State)
        .Field("Target", &ZanTutorialUI::StateTarget::Target)
        .Field("TargetName", &ZanTutorialUI::StateTarget::TargetName)
        .Field("Delay", &ZanTutorialUI::StateTarget::Delay)
        .Field("TextKey", &ZanTutorialUI::StateTarget::TextKey)
        .Field("PromptBelow", &ZanTutorialUI::StateTarget::PromptBelow);
    engine::RegisterComponent<ZanTutorialUI>("ZanTutorialUI")
        .Field("_canvas", &ZanTutorialUI::_canvas)
        .Field("_stateTargets", &ZanTutorialUI::_stateTargets)
        .Field("_highlightRoot", &ZanTutorialUI::_highlightRoot)
        .Field("_highlighter", &ZanTutorialUI::_highlighter)
        .Field("_dim", &ZanTutorialUI::_dim)
        .Field("_dimStrength", &ZanTutorialUI::_dimStrength)
        .Field("_debugTarget", &ZanTutorialUI::_debugTarget)
        .Field("_promptPlate", &ZanTutorialUI::_promptPlate)
        .Field("_prompt", &ZanTutorialUI::_prompt)
        .Field("_highlightPadding", &ZanTutorialUI::_highlightPadding);
}
