/*
 * Creation sets the local default, starts a fetch, and the callback stores the answer in
 * _parameters before ApplyAll() hands it to the receivers.
 */
#include "services/abtest/ABManager.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "services/abtest/ABTestTypes.h"

void ABManager::OnCreate() { GetABTestParameters(); }

void ABManager::GetABTestParameters() {
    engine::WendrelRemoteConfig::SetDefaultValues({{"new_ui", NewUIValue.Value()}});
    // The callback holds a Ref and tests it, so an answer arriving after this component is gone is
    // ignored.
    engine::Ref<ABManager> self(this);
    engine::WendrelRemoteConfig::FetchValues([self] {
        if (ABManager* m = self.Get()) m->ParametersFetched();
    });
}

void ABManager::ParametersFetched() { SetParameters(engine::WendrelRemoteConfig::GetValuesDictionary()); }

void ABManager::SetParameters(const std::optional<engine::RemoteValues>& features) {
    if (features)
        _parameters = *features;
    else
        engine::Log::Info("Remote config parameters were null");
    // If no map was ever stored, receivers get an empty one.
    ApplyAll();
}

void ABManager::ApplyAll() {
    for (auto& receiver : _abManageables)
        if (receiver) receiver->Apply(_parameters);
}

void RegisterABManagerTypes() {
    engine::RegisterComponent<ABManager>("ABManager").Field("_abManageables", &ABManager::_abManageables);
}
