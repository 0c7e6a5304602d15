#pragma once
// PauseMenu: the menu that stops the game: resume, the three volumes, the
// vibration switch, the controls page and quit. One per scene, on its own
// canvas above the screens; registers itself as Instance on creation.
//
// Opening it takes a pause handle from the time manager (the one writer of
// the time scale), so the fight clock, the enemy and every game-clock timer
// stand still until it closes; its own controls need no clock. While it is
// open it is the UI's modal canvas: shortcut keys reach only its controls.
//
// It opens by the HUD's pause button, by Escape (Back) and, once gamepads
// come, by their start button through the same Back or Toggle. Back first
// closes the Bootcamp when it is open (through the UI manager), and only
// then opens or closes the menu.
//
// Apart from the menu, losing the app's focus (window unfocused or
// minimised, app in the background) pauses the game with a handle of its
// own, released when the focus returns: the clock resumes where it stopped.
//
// The language buttons switch every text at once to their language and save
// the choice (GameLanguage); the current language's button shows its
// `Selected` mark.
//
// The volumes are saved values in 0..1 ("volume_master", default 1,
// "volume_music", default 0.7, "volume_effects", default 1), written by the
// sliders as they move and read by the audio. The vibration switch is the
// haptics switch. The controls entry raises ControlsRequested (class-level,
// synchronous, to listeners in the order they connected) for the page that
// lists and remaps the keys.
#include <memory>
#include <string>
#include <vector>

#include "framework/vvutils/TimeHandle.h"
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

class PauseMenu : public engine::Component {
public:

    static PauseMenu* Instance() { return _instance; }
    static engine::Event<>& ControlsRequested();
    // The game is held by the menu or by a lost focus.
    static bool GamePaused();

    void Open();
    void Close();
    void Toggle() { IsOpen() ? Close() : Open(); }
    bool IsOpen() const { return _open; }
    // Escape: closes the controls page when it is open; does nothing while
    // another screen is the modal one (an advertisement); else leaves it to a
    // screen that maps Escape to a back control of its own, else closes the
    // Bootcamp if open, else toggles the menu.
    void Back();
    static bool ScreenTakesBack();
    void Quit();
    void OnFocusChanged(bool focused);
    bool HeldByFocus() const { return _focusPause != nullptr; }

    // Authored settings. The canvas is the one on this object when empty.
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Button> _resumeButton, _quitButton, _controlsButton;
    engine::Ref<engine::Slider> _masterSlider, _musicSlider, _effectsSlider;
    engine::Ref<engine::Toggle> _vibrationToggle;
    struct LanguageButton {
        std::string Language;                     // a shipped language's code
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::SceneObject> Selected;  // shown while it is the language
    };
    std::vector<LanguageButton> _languageButtons;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void BindSlider(const engine::Ref<engine::Slider>& slider, SavedValue<float>& value);
    void Refresh();
    void MarkLanguage();

    static inline PauseMenu* _instance = nullptr;
    bool _open = false;
    std::shared_ptr<VVUtils::TimeHandle> _menuPause, _focusPause;
    SavedValue<float> _masterVolume{SavedKeys::VolumeMaster, SavedKeys::VolumeMasterDefault, SavedKeys::VolumeRange};
    SavedValue<float> _musicVolume{SavedKeys::VolumeMusic, SavedKeys::VolumeMusicDefault, SavedKeys::VolumeRange};
    SavedValue<float> _effectsVolume{SavedKeys::VolumeEffects, SavedKeys::VolumeEffectsDefault, SavedKeys::VolumeRange};
    std::vector<engine::ScopedConnection> _connections;
};
