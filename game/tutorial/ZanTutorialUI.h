#pragma once
// ZanTutorialUI: the tutorial's prompt overlay. For each step it finds the
// authored prompt (StateTarget), dims the screen, frames the control to press
// with the highlighter and shows the prompt's text next to it.
//
// The dim leaves the highlighter's rectangle clear (an image cutout), so the
// control stays fully visible, and no part of the overlay takes the pointer:
// taps reach the control below. A prompt's target is either an authored
// element (`Target`) or a named control (`TargetName`, found among the shown
// selectables, for controls made at run time such as roster cards).
//
// The highlight and its prompt come only once the target is ready: shown,
// interactable (a control), a tap at its centre would reach it (nothing over
// it) and standing still for two frames (not growing, sliding or popping
// in). Until then they wait faded out; once shown they stay while the target
// stays shown and reachable, and the highlight follows it as it moves (a
// pulse, a slide).
//
// The prompt's plate, sized to its text, goes into free space: the nearest
// place to the target, above it or below it (`PromptBelow` tries below
// first), at its side or at either edge, that keeps clear of the highlight
// and of every other shown control and text on the screen, inside the
// canvas. Where no place is clear, the one that covers least. It is placed
// when the highlight comes, again when the target moves far from there, and
// again when the screen changes under it (a control growing in beside the
// target, a screen that was still hiding gone; looked at every few frames):
// when it is now in the way, or a clearly nearer free place has opened.
// Each prompt that comes into view is logged ("Tutorial prompt: <text>").
//
// Every animation and delay of the overlay runs on the real-time clock: the
// tutorial stops the game clock exactly in the steps whose prompt matters
// most (defend, special). A delayed prompt is dropped when the step changes
// before it shows. At TutorialComplete the canvas is disabled. It follows the
// tutorial connected for the game (TutorialSteps); without one it stays off.
#include <string>
#include <vector>

#include "game/tutorial/FtueState.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/core/Ref.h"
#include "platform/reactive/Subscription.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Canvas;
class RectTransform;
class SceneObject;
class Text;
class UIImage;
}  // namespace engine

class ZanTutorialUI : public engine::Component {
public:
    static constexpr float MoveSeconds = 0.66f;

    struct StateTarget {
        FtueState State = FtueState::None;
        engine::Ref<engine::RectTransform> Target;
        std::string TargetName;  // a named control, when Target is empty
        float Delay = 0;         // real seconds before the highlight moves there
        std::string TextKey;     // what to do (a key of the string tables), shown next to the target
        // The prompt goes below the target even where it would fit above
        // (where the line above the target must stay readable).
        bool PromptBelow = false;
    };

    void ShowTutorial(bool show);
    void SetDebug();
    void FTUEOnStateChanged(FtueState state);
    // Null: fade the highlight out over `duration`.
    void SetHighlightTarget(const StateTarget* target, float duration);
    void SetHighlighterVisibility(bool show, float duration);

    // The object the highlight is on (or waiting for), null when none.
    engine::SceneObject* CurrentTarget() const;
    bool HighlightShown() const { return _showing; }
    // The key of the prompt in view (or waiting for its target).
    const std::string& CurrentText() const { return _current.TextKey; }

    // Authored settings.
    engine::Ref<engine::Canvas> _canvas;  // on this object when left empty
    std::vector<StateTarget> _stateTargets;
    engine::Ref<engine::RectTransform> _highlightRoot;
    engine::Ref<engine::UIImage> _highlighter;
    engine::Ref<engine::UIImage> _dim;
    float _dimStrength = 0.66f;
    engine::Ref<engine::RectTransform> _debugTarget;
    engine::Ref<engine::RectTransform> _promptPlate;  // moved next to the target
    engine::Ref<engine::Text> _prompt;
    float _highlightPadding = 10;  // canvas units around the target

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    // The rectangles (the overlay's canvas units, y up) of the shown
    // controls and texts of the other canvases: what a prompt keeps clear of.
    std::vector<engine::RectF> ShownObstacles() const;
    // Where the plate of `size` goes for the highlight `highlight`, clear of
    // `obstacles` when it can be (canvas units, the rectangle's corner at
    // its lower left).
    static engine::RectF FreePlace(const engine::RectF& highlight, engine::Vec2 size, engine::Vec2 canvas,
                                   const std::vector<engine::RectF>& obstacles, bool below);

private:
    engine::SceneObject* ResolveTarget() const;
    // The target's rectangle in the overlay's canvas units, padded.
    bool TargetRect(engine::RectF& out) const;
    // Shown, interactable, reachable and, with `still`, standing still.
    bool TargetReady(engine::SceneObject& target, bool still) const;
    void TrackTarget();
    void StartMove(float duration);
    void PlaceHighlight();
    // With `onlyIfBetter`, the plate moves only when its place is now in the
    // way of something or a clearly nearer one is free.
    void PlacePrompt(bool onlyIfBetter = false);

    engine::Subscription _ftueListener;
    StateTarget _current;  // Target and TargetName empty: no prompt
    bool _showing = false;
    std::string _shownText;  // key of the prompt in view, for the log
    float _follow = 1;  // 0: at _from, 1: on the target
    engine::RectF _from{0, 0, 0, 0};
    engine::RectF _lastTargetPx{0, 0, 0, 0};  // the target's screen rectangle last frame
    int _stillFrames = 0;                      // frames it has stood as it is
    bool _promptPlaced = false;
    int _framesSincePlaced = 0;
    float _plateWidth = 0;  // the plate's authored width, its widest
    engine::Vec2 _placedFor{0, 0};  // the target's centre (canvas units) the plate was placed for
    engine::TweenHandle _visibility, _move, _punch, _delayed;
};
