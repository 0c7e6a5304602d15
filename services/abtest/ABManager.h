#pragma once
// ABManager: on creation asks the remote configuration for the A/B
// parameters, with the locally stored "new_ui" as the default, and hands the
// answer to every receiver in `_abManageables`, in order. Until the answer
// arrives (a frame later) skins and fonts stay as authored.
#include <vector>

#include "framework/saved/SavedValue.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/sdk/WendrelRemoteConfig.h"
#include "services/abtest/ABManageable.h"

class ABManager : public engine::Component {
public:
    // Local default of the remote parameter "new_ui"; set from the debug options.
    static inline SavedValue<int> NewUIValue{"new_ui", 1};
    // Made at start-up; nothing reads or writes it.
    static inline SavedValue<std::string> DebugKeywords{"debugABkeywords", ""};

    void GetABTestParameters();
    void ParametersFetched();
    // An absent map is logged and the previous one applied again.
    void SetParameters(const std::optional<engine::RemoteValues>& features);
    void ApplyAll();

    const engine::RemoteValues& Parameters() const { return _parameters; }

    std::vector<engine::Ref<ABManageable>> _abManageables;  // authored

protected:
    void OnCreate() override;

private:
    engine::RemoteValues _parameters;
};
