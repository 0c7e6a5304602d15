#pragma once
// SummonPreview: a preview widget with one image, offered for authored use.
// Every change of its scale is animated over ScaleSeconds of game time; a
// new change replaces one still running.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class UIImage;
}

class SummonPreview : public engine::Component {
public:
    static constexpr float ScaleSeconds = 0.5f;

    // With a picture (a content path): shows it, white when unlocked and
    // black when not, and scales to 1; without one, scales to 0.
    void SetData(const std::string& sprite, bool unlocked);
    void Hide() { ScaleTo(0); }
    void Show() { ScaleTo(1); }
    void Clear() { ScaleTo(1); }

    float TargetScale() const { return _targetScale; }

    engine::Ref<engine::UIImage> image;  // authored; the first image below when left empty

protected:
    void OnCreate() override;

private:
    void ScaleTo(float scale);

    float _targetScale = 1;
    engine::TweenHandle _scaling;
};
