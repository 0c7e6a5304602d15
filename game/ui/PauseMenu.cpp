/*
 * Pauses the game for two separate reasons, the open menu and the lost window focus, each with its
 * own time handle; the game counts as paused while either holds. Creation wires the controls to
 * the saved settings, and Open refreshes the controls from those settings before showing the
 * canvas as the modal one. Each frame checks Escape, which Back hands to the first screen that can
 * take it. Destruction gives back both handles and the menu's modal claim, so neither outlives the
 * menu.
 */
#include "game/ui/PauseMenu.h"

#include "framework/vvutils/TimeManager.h"
#include "game/language/GameLanguage.h"
#include "game/ui/Bootcamp.h"
#include "game/ui/ControlsScreen.h"
#include "game/ui/ZanUIManager.h"
#include "platform/core/AppFocus.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/locale/Localization.h"
#include "platform/ui/UI.h"
#include "services/haptics/HapticService.h"

using engine::Log;

namespace {
// The signal is a function static, so code can subscribe through ControlsRequested() before any
// menu exists.
engine::Signal<>& ControlsSignal() {
    static engine::Signal<> s;
    return s;
}

// EaseOut ends the hold before the reference is dropped. An empty handle is accepted, so callers
// need no check.
void Release(std::shared_ptr<VVUtils::TimeHandle>& handle) {
    if (handle) handle->EaseOut(0);
    handle.reset();
}
}  // namespace

engine::Event<>& PauseMenu::ControlsRequested() { return ControlsSignal(); }

bool PauseMenu::GamePaused() { return _instance && (_instance->_open || _instance->HeldByFocus()); }

void PauseMenu::OnCreate() {
    _instance = this;
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    if (engine::Button* b = _resumeButton.Get()) _connections.emplace_back(b->Clicked().Add([this] { Close(); }));
    if (engine::Button* b = _quitButton.Get()) _connections.emplace_back(b->Clicked().Add([this] { Quit(); }));
    if (engine::Button* b = _controlsButton.Get())
        _connections.emplace_back(b->Clicked().Add([] { ControlsSignal()(); }));
    BindSlider(_masterSlider, _masterVolume);
    BindSlider(_musicSlider, _musicVolume);
    BindSlider(_effectsSlider, _effectsVolume);
    if (engine::Toggle* t = _vibrationToggle.Get())
        _connections.emplace_back(t->ValueChanged().Add([](bool on) { HapticService::HapticsEnabled().SetValue(on); }));
    for (const LanguageButton& entry : _languageButtons)
        if (engine::Button* b = entry.Button.Get())
            _connections.emplace_back(b->Clicked().Add([code = entry.Language] { GameLanguage::Choose(code); }));
    _connections.emplace_back(engine::Localization::Changed().Add([this](const std::string&) { MarkLanguage(); }));
    MarkLanguage();
    _connections.emplace_back(engine::AppFocus::Changed().Add([this](bool focused) { OnFocusChanged(focused); }));
    // If focus was lost before the subscription above, no change event tells of it, so the hold is
    // taken here.
    if (!engine::AppFocus::HasFocus()) OnFocusChanged(false);
    if (engine::Canvas* c = _canvas.Get()) c->SetEnabled(false);
}

void PauseMenu::OnDestroy() {
    // Only this menu's own modal claim is dropped; another screen may have set its canvas since.
    if (_open && engine::UI::ModalCanvas() == _canvas.Get()) engine::UI::SetModalCanvas(nullptr);
    Release(_menuPause);
    Release(_focusPause);
    if (_instance == this) _instance = nullptr;
}

void PauseMenu::BindSlider(const engine::Ref<engine::Slider>& ref, SavedValue<float>& value) {
    engine::Slider* slider = ref.Get();
    if (!slider) return;
    SavedValue<float>* saved = &value;
    _connections.emplace_back(slider->ValueChanged().Add([saved](float v) { saved->SetValue(v); }));
}

// The WithoutNotify setters keep ValueChanged silent; otherwise filling a control would write its
// value straight back to the saved setting.
void PauseMenu::Refresh() {
    // Another screen (or a reset) may have changed any of these meanwhile.
    if (engine::Slider* s = _masterSlider.Get()) s->SetValueWithoutNotify(_masterVolume.Value());
    if (engine::Slider* s = _musicSlider.Get()) s->SetValueWithoutNotify(_musicVolume.Value());
    if (engine::Slider* s = _effectsSlider.Get()) s->SetValueWithoutNotify(_effectsVolume.Value());
    if (engine::Toggle* t = _vibrationToggle.Get()) t->SetIsOnWithoutNotify(HapticService::HapticsEnabled().Value());
    MarkLanguage();
}

void PauseMenu::MarkLanguage() {
    for (const LanguageButton& entry : _languageButtons)
        if (engine::SceneObject* mark = entry.Selected.Get()) mark->SetActive(entry.Language == engine::Localization::Current());
}

void PauseMenu::Open() {
    if (_open) return;
    _open = true;
    Refresh();
    if (!_menuPause) _menuPause = VVUtils::TimeManager::PauseGame();
    if (engine::Canvas* c = _canvas.Get()) {
        c->SetEnabled(true);
        engine::UI::SetModalCanvas(c);
    }
    Log::Info("Game paused");
}

void PauseMenu::Close() {
    if (!_open) return;
    _open = false;
    // Only the menu's hold ends here: if focus is away, _focusPause still keeps the game paused.
    Release(_menuPause);
    if (engine::Canvas* c = _canvas.Get()) {
        c->SetEnabled(false);
        if (engine::UI::ModalCanvas() == c) engine::UI::SetModalCanvas(nullptr);
    }
    Log::Info("Game resumed");
}

bool PauseMenu::ScreenTakesBack() {
    // A screen with a back control of its own (a dialog's skip, the roster's
    // close) has Escape mapped to it while it is up: it goes first.
    for (const auto& [key, name] : engine::UI::KeyMap())
        if (key == engine::Key::Escape)
            if (engine::Button* b = engine::UI::FindButton(name); b && b->IsInteractable()) return true;
    return false;
}

// Escape is offered in order: the controls page, another screen's modal canvas, which swallows it,
// then, with the menu shut, a screen's own back button and the open roster, and last the menu
// itself. With the menu shut and the roster open without such a button, the first press closes the
// roster and a second opens the menu.
void PauseMenu::Back() {
    // The controls page sits on the menu: back leaves the page first.
    if (ControlsScreen* page = ControlsScreen::Instance(); page && page->IsOpen()) {
        page->Close();
        return;
    }
    // Another screen holding the keys (an advertisement) keeps the menu shut
    // and the screens behind it as they are.
    if (engine::Canvas* modal = engine::UI::ModalCanvas(); modal && modal != _canvas.Get()) return;
    if (!_open) {
        if (ScreenTakesBack()) return;
        ZanUIManager* manager = ZanUIManager::Instance();
        Bootcamp* bootcamp = manager ? manager->_bootcamp.Get() : nullptr;
        if (bootcamp && bootcamp->IsOpen()) {
            manager->ShowBootcamp(false);
            return;
        }
    }
    Toggle();
}

void PauseMenu::Quit() {
    Log::Info("Quit from the pause menu");
    engine::Application::Quit();
}

void PauseMenu::OnFocusChanged(bool focused) {
    if (!focused) {
        // A repeated loss report keeps the handle already held, so one return of focus releases
        // it.
        if (!_focusPause) _focusPause = VVUtils::TimeManager::PauseGame();
        Log::Info("Focus lost: game held");
    } else if (_focusPause) {
        Release(_focusPause);
        Log::Info("Focus back: game goes on");
    }
}

void PauseMenu::OnFrame() {
    // Current() needs an engine, so a frame without one is skipped.
    if (!engine::Engine::Exists()) return;
    if (engine::Engine::Current().GetInput().GetKeyDown(engine::Key::Escape)) Back();
}
