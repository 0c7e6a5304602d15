#pragma once
// LookAtConstraint: every late frame while active, turns its object so that
// the face shapes are seen from (their -z side) looks at the weighted centre
// of its sources, world up kept up. Cards such as damage numbers use it to
// face the camera wherever it moves.
#include <vector>

#include "game/combat/presentation/ConstraintSource.h"
#include "platform/core/Component.h"

class LookAtConstraint : public engine::Component {
public:
    void AddSource(engine::SceneObject& source, float weight = 1) { _sources.push_back({&source, weight}); }
    const std::vector<ConstraintSource>& Sources() const { return _sources; }
    bool IsActive() const { return _constraintActive; }
    void SetActive(bool active) { _constraintActive = active; }
    // Applies the constraint now (what every late frame does while active).
    void Apply();

    friend struct PresentationContent;

protected:
    void OnLateFrame() override;

private:
    std::vector<ConstraintSource> _sources;
    bool _constraintActive = false;
};
