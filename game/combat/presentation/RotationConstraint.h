#pragma once
// RotationConstraint: every late frame while active, gives its object the
// world rotation of its sources, each blended in by its weight over the
// rotation the object had when the constraint was activated.
#include <vector>

#include "game/combat/presentation/ConstraintSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class RotationConstraint : public engine::Component {
public:
    void AddSource(engine::SceneObject& source, float weight = 1) { _sources.push_back({&source, weight}); }
    const std::vector<ConstraintSource>& Sources() const { return _sources; }
    bool IsActive() const { return _constraintActive; }
    void SetActive(bool active);
    void Apply();

    friend struct PresentationContent;

protected:
    void OnLateFrame() override;

private:
    std::vector<ConstraintSource> _sources;
    bool _constraintActive = false;
    engine::Quat _rest{};  // world rotation at activation
};
