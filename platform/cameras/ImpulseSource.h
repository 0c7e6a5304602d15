#pragma once
// ImpulseSource: a named maker of camera shakes ("damage", "block",
// "special"). GenerateImpulse(strength) shakes every enabled CameraDirector,
// scaled by `strength`; the shape of the shake (amplitude, duration,
// frequency, direction) is authored on the source.
#include <string>
#include <vector>

#include "platform/cameras/CameraImpulse.h"
#include "platform/core/Component.h"

namespace engine {

class ImpulseSource : public Component {
public:
    const std::string& SourceName() const { return _sourceName.empty() ? Name() : _sourceName; }
    void SetSourceName(std::string name) { _sourceName = std::move(name); }
    // The impulse that GenerateImpulse(1) would make now.
    CameraImpulse Shape() const { return _shape; }
    void SetShape(const CameraImpulse& shape) { _shape = shape; }

    // Strength <= 0 does nothing. Returns how many directors took it.
    int GenerateImpulse(float strength = 1);

    // Active and enabled sources.
    static const std::vector<ImpulseSource*>& All();
    static ImpulseSource* Find(const std::string& sourceName);
    // GenerateImpulse on the source of that name; a warning and 0 when there is none.
    static int Generate(const std::string& sourceName, float strength = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct CamerasContent;
    std::string _sourceName;  // empty: the object's name
    CameraImpulse _shape;
};

}  // namespace engine
