#pragma once
// SaveProblemNotice: tells the player once per run that progress cannot be
// saved, when a saved value's write first fails (the log says why). The game
// goes on from memory and saves again at the next change that succeeds, so
// the notice only informs: it shows `_panel` for `_showSeconds` of real time
// and takes no taps.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Engine.h"

class SaveProblemNotice : public engine::Component {
public:
    bool Shown() const { return _shown; }

    engine::Ref<engine::SceneObject> _panel;  // the notice itself; inactive until needed
    float _showSeconds = 6;

protected:
    void OnCreate() override;
    // A failure before this notice existed (the first frame's writes) is shown too.
    void OnFirstFrame() override;

private:
    void Show();

    bool _shown = false;
    engine::ScopedConnection _writeFailed;
    engine::TimerHandle _hide;
};
