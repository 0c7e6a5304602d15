/*
 * Registers the director's fields for content, then on the first frame wires up whichever
 * references are set. Button clicks and one delayed call both end in SwitchView, so they share its
 * toggle.
 */
#include "app/DemoDirector.h"

#include "app/AppTypes.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIImage.h"

using namespace engine;

// A friend of DemoDirector, which lets it take pointers to the private fields.
struct DemoDirectorFields {
    static void Register() {
        RegisterComponent<DemoDirector>("DemoDirector")
            .Field("_button", &DemoDirector::_button)
            .Field("_closeView", &DemoDirector::_closeView)
            .Field("_charge", &DemoDirector::_charge)
            .Field("_switchAfter", &DemoDirector::_switchAfter);
    }
};

void RegisterAppTypes() { DemoDirectorFields::Register(); }

void DemoDirector::OnFirstFrame() {
    if (Button* b = _button.Get()) {
        UI::MapKey(Key::Space, b->Name());
        // Endless yoyo: 0.6 s up to 1.08, then 0.6 s back.
        Tween::Scale(b->GetTransform(), 1.08f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        b->Clicked().Add([this] {
            ++_clicks;
            Log::Info("Demo: button clicked " + std::to_string(_clicks));
            SwitchView();
        });
    }
    if (UIImage* charge = _charge.Get()) {
        // The tween's lambdas outlive this call, so they hold a Ref and test it on each use.
        Ref<UIImage> ref = charge;
        Tween::To<float>([ref] { return ref ? ref->FillAmount() : 0.0f; },
                         [ref](float v) { if (ref) ref->SetFillAmount(v); }, 1.0f, 2.0f)
            .From(0.0f)
            .SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetTarget(*charge);
    }
    Invoke("switch", _switchAfter, [this] { SwitchView(); });
}

void DemoDirector::OnDestroy() { UI::UnmapKey(Key::Space); }

void DemoDirector::SwitchView() {
    VirtualCamera* close = _closeView.Get();
    if (!close) return;
    // The priority itself is the toggle's state: 0 becomes 20, and the next call finds 20 above 10
    // and sets 0 again.
    bool toClose = close->Priority() <= 10;
    close->SetPriority(toClose ? 20 : 0);
    Log::Info(std::string("Demo: camera view ") + (toClose ? "close" : "wide"));
}
