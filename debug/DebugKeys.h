#pragma once
// DebugKeys: a developer shortcut: M gives the player 1000 coins, once per
// press (the frame the key goes down). Only in developer runs
// (Application::DeveloperRun, the --developer option).
#include "platform/core/Component.h"

class DebugKeys : public engine::Component {
public:
    static constexpr int MoneyGift = 1000;

protected:
    void OnFrame() override;
};
