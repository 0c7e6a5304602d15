#include "game/tutorial/ZanTutorialUI.h"

#include <algorithm>

#include "game/tutorial/TutorialSteps.h"
#include "game/tutorial/TutorialTypes.h"
#include "platform/content/TypeRegistry.h"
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
constexpr float HighlightPunch = -0.2f;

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
    for (TweenHandle* t : {&_visibility, &_move, &_punch, &_delayed}) t->Kill();
}

void ZanTutorialUI::ShowTutorial(bool show) {
    if (Canvas* c = _canvas.Get()) c->SetEnabled(show);
}

void ZanTutorialUI::SetDebug() {
    StateTarget debug;
    debug.Target = _debugTarget;
    SetHighlightTarget(_debugTarget ? &debug : nullptr, MoveSeconds);
}

void ZanTutorialUI::FTUEOnStateChanged(FtueState state) {
    // A prompt still waiting for its delay belongs to the step that just ended.
    _delayed.Kill();
    if (state == FtueState::TutorialComplete) {
        ShowTutorial(false);
        return;
    }
    auto it = std::find_if(_stateTargets.begin(), _stateTargets.end(),
                           [state](const StateTarget& t) { return t.State == state; });
    if (it == _stateTargets.end()) {
        SetHighlightTarget(nullptr, MoveSeconds);
        return;
    }
    if (it->Delay > 0) {
        SetHighlightTarget(nullptr, it->Delay * 0.25f);
        StateTarget target = *it;
        _delayed = Tween::DelayedCall(it->Delay, [this, target] { SetHighlightTarget(&target, MoveSeconds); })
                       .SetUpdate(true)
                       .SetTarget(*this);
        return;
    }
    SetHighlightTarget(&*it, MoveSeconds);
}

SceneObject* ZanTutorialUI::ResolveTarget() const {
    if (RectTransform* r = _current.Target.Get()) return &r->Object();
    if (_current.TargetName.empty()) return nullptr;
    Selectable* s = UI::FindSelectable(_current.TargetName);
    return s ? &s->Object() : nullptr;
}

SceneObject* ZanTutorialUI::CurrentTarget() const { return ResolveTarget(); }

void ZanTutorialUI::SetHighlightTarget(const StateTarget* target, float duration) {
    _current = target ? *target : StateTarget{};
    SceneObject* o = ResolveTarget();
    const bool show = o && Shown(*o);
    if (_prompt) _prompt->SetKey(_current.TextKey);
    if (!show) {
        _shownText.clear();
    } else if (_current.TextKey != _shownText) {
        _shownText = _current.TextKey;
        // Quoted in the fallback language: the log reads the same in any.
        if (!_shownText.empty())
            Log::Info("Tutorial prompt: " + engine::Localization::InFallback(engine::LocalText(_shownText)));
    }
    SetHighlighterVisibility(show, duration);
    if (show) StartMove(duration);
}

void ZanTutorialUI::StartMove(float duration) {
    if (!_highlighter) return;
    RectTransform* h = _highlighter->GetComponent<RectTransform>();
    if (h) {
        Vec2 size = h->SizeDelta(), centre = h->AnchoredPosition();
        _from = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    _move.Kill();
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
    t.SetLocalScale(Vec3::One());
    _punch = Tween::PunchScale(t, {HighlightPunch, HighlightPunch, HighlightPunch}, duration * 0.5f, 10, 1)
                 .SetUpdate(true);
    if (duration <= 0) _follow = 1;
    PlaceHighlight();
}

void ZanTutorialUI::SetHighlighterVisibility(bool show, float duration) {
    _showing = show;
    RectTransform* root = _highlightRoot.Get();
    if (show && root) root->Object().SetActive(true);
    _visibility.Kill();
    std::vector<Colored*> fading;
    if (_highlighter) fading.push_back(_highlighter.Get());
    if (_prompt) fading.push_back(_prompt.Get());
    if (_promptPlate)
        if (UIImage* plate = _promptPlate->GetComponent<UIImage>()) fading.push_back(plate);
    auto seq = Tween::Sequence();
    if (UIImage* dim = _dim.Get()) seq.Append(Tween::Fade(*dim, show ? _dimStrength : 0.0f, duration));
    for (Colored* c : fading) seq.Join(Tween::Fade(*c, show ? 1.0f : 0.0f, duration));
    Ref<RectTransform> rootRef = root;
    if (!show)
        seq.AppendCallback([rootRef] {
            if (rootRef) rootRef->Object().SetActive(false);
        });
    _visibility = seq.SetUpdate(true).SetTarget(*this);
}

bool ZanTutorialUI::TargetRect(RectF& out) const {
    SceneObject* o = ResolveTarget();
    Canvas* own = _canvas ? _canvas->RootCanvas() : nullptr;
    if (!o || !own) return false;
    const float scale = own->ScaleFactor();
    if (scale <= 0) return false;
    const RectF px = RectTransform::CanvasToScreen(*o, RectTransform::LayoutOf(*o).CanvasRect());
    const float height = own->Size().y;
    const float pad = _highlightPadding;
    out = {px.x / scale - pad, height - (px.y + px.h) / scale - pad, px.w / scale + 2 * pad, px.h / scale + 2 * pad};
    return true;
}

void ZanTutorialUI::PlaceHighlight() {
    RectF target;
    if (!_highlighter || !TargetRect(target)) return;
    const RectF r = Lerp(_from, target, std::clamp(_follow, 0.0f, 1.0f));
    if (RectTransform* h = _highlighter->GetComponent<RectTransform>()) {
        h->SetAnchors({0, 0}, {0, 0});
        h->SetPivot({0.5f, 0.5f});
        h->SetAnchoredPosition({r.x + r.w / 2, r.y + r.h / 2});
        h->SetSizeDelta({r.w, r.h});
    }
    RectTransform* plate = _promptPlate.Get();
    Canvas* own = _canvas ? _canvas->RootCanvas() : nullptr;
    if (!plate || !own) return;
    const Vec2 canvas = own->Size();
    const Vec2 size = plate->SizeDelta();
    const float halfW = size.x / 2;
    const float x = std::clamp(r.x + r.w / 2, EdgeMargin + halfW, std::max(EdgeMargin + halfW, canvas.x - EdgeMargin - halfW));
    // Above the target when it fits (and the step does not ask for below),
    // below it otherwise.
    const bool above = !_current.PromptBelow && r.y + r.h + PlateGap + size.y <= canvas.y - EdgeMargin;
    plate->SetAnchors({0, 0}, {0, 0});
    plate->SetPivot({0.5f, above ? 0.0f : 1.0f});
    plate->SetAnchoredPosition({x, above ? r.y + r.h + PlateGap : r.y - PlateGap});
}

void ZanTutorialUI::OnLateFrame() {
    const bool hasTarget = !(_current.Target.Get() == nullptr && _current.TargetName.empty());
    if (hasTarget) {
        SceneObject* o = ResolveTarget();
        const bool visible = o && Shown(*o);
        // A target that appears (its screen opened) or goes away.
        if (visible != _showing) {
            StateTarget keep = _current;
            SetHighlightTarget(&keep, MoveSeconds);
        }
    }
    if (_showing) PlaceHighlight();
}

void RegisterZanTutorialUITypes() {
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
