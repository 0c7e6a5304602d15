#pragma once
// ABManager: on creation asks the remote configuration for the A/B
// parameters, with the locally stored NewUIValue() as the default of the
// parameter "new_ui", and hands the answer to every receiver in
// `_abManageables`, in order. Its two saved values take their keys and
// defaults from the game's table: the start-up composition names them with
// UseKeys before the first read. Until the answer
// arrives (a frame later) skins and fonts stay as authored.
#include <string>
#include <vector>

#include "framework/saved/SavedValue.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/sdk/WendrelRemoteConfig.h"
#include "services/abtest/ABManageable.h"

class ABManager : public engine::Component {
public:
    // The remote parameter whose local default NewUIValue() holds.
    static constexpr const char* NewUIParameter = "new_ui";

    // Local default of the remote parameter NewUIParameter; set from the
    // debug options. Throws std::logic_error while no key was named.
    static SavedValue<int>& NewUIValue();
    // Nothing reads or writes it; kept so that its file stays the player's.
    static SavedValue<std::string>& DebugKeywords();
    static void UseKeys(const std::string& newUIKey, int newUIDefault, const std::string& debugKeywordsKey,
                        const std::string& debugKeywordsDefault);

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
