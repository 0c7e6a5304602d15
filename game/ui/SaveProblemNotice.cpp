/*
 * Two routes lead to Show: the write-failed event, and a first-frame check for an earlier failure;
 * `_shown` lets only the first through.
 */
#include "game/ui/SaveProblemNotice.h"

#include "framework/saved/SavedValue.h"
#include "platform/core/Log.h"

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
    engine::Log::Info("Telling the player that progress cannot be saved", &Object());
    _panel->SetActive(true);
    // The timer callback tests this Ref, as the panel may be gone by then.
    engine::Ref<engine::SceneObject> panel = _panel;
    _hide = engine::Engine::Current().After(
        _showSeconds,
        [panel] {
            if (panel) panel->SetActive(false);
        },
        engine::ClockKind::Real, this);
}
