#pragma once
// DemoDirector: drives the engine demo scene (content/scenes/Demo.json): a
// pulsing button, a radial charge that fills and restarts, and a camera
// that blends to the close view after a moment and back and forth on every
// click of the button (or Space).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class UIImage;
class VirtualCamera;
}  // namespace engine

class DemoDirector : public engine::Component {
public:
    int Clicks() const { return _clicks; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    friend struct DemoDirectorFields;
    void SwitchView();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::VirtualCamera> _closeView;
    engine::Ref<engine::UIImage> _charge;
    float _switchAfter = 1.0f;  // seconds before the first blend to the close view
    int _clicks = 0;
};
