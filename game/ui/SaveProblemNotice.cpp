#include "game/ui/SaveProblemNotice.h"

#include "game/flow/SavedValue.h"

void SaveProblemNotice::OnCreate() {
    if (_panel) _panel->SetActive(false);
    _writeFailed = SavedValue<>::WriteFailed().Add([this](const std::string&) { Show(); });
}

void SaveProblemNotice::OnFirstFrame() {
    if (SavedValue<>::WriteHasFailed()) Show();
}

void SaveProblemNotice::Show() {
    if (_shown) return;
    _shown = true;
    if (!_panel) return;
    _panel->SetActive(true);
    engine::Ref<engine::SceneObject> panel = _panel;
    _hide = engine::Engine::Current().After(
        _showSeconds,
        [panel] {
            if (panel) panel->SetActive(false);
        },
        engine::ClockKind::Real, this);
}
