/*
 * Moves the remote parameters from the configuration service to the receivers. OnCreate starts the
 * request, its callback reads the dictionary, and SetParameters stores it before ApplyAll hands it
 * out. UseKeys has to come first, because building the request reads the saved default.
 */
#include "services/abtest/ABManager.h"

#include "framework/saved/SavedValueSlot.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "services/abtest/ABTestTypes.h"

namespace {
// A function-local static is built on first use, so the slot is ready even for a caller that runs
// during static initialisation.
SavedValueSlot<int>& NewUISlot() {
    static SavedValueSlot<int> slot("ABManager (new UI default)");
    return slot;
}
SavedValueSlot<std::string>& DebugKeywordsSlot() {
    static SavedValueSlot<std::string> slot("ABManager (debug keywords)");
    return slot;
}
}  // namespace

SavedValue<int>& ABManager::NewUIValue() { return NewUISlot().Get(); }
SavedValue<std::string>& ABManager::DebugKeywords() { return DebugKeywordsSlot().Get(); }

void ABManager::UseKeys(const std::string& newUIKey, int newUIDefault, const std::string& debugKeywordsKey,
                        const std::string& debugKeywordsDefault) {
    NewUISlot().Name(newUIKey, newUIDefault);
    DebugKeywordsSlot().Name(debugKeywordsKey, debugKeywordsDefault);
}

void ABManager::OnCreate() { GetABTestParameters(); }

void ABManager::GetABTestParameters() {
    engine::WendrelRemoteConfig::SetDefaultValues({{NewUIParameter, NewUIValue().Value()}});
    // The answer can come after this component is gone; the callback therefore holds a Ref and
    // tests it.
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
    // Runs for an absent map too; while no answer has been stored, _parameters is empty and a
    // receiver using MatchIndex takes its first candidate.
    ApplyAll();
}

void ABManager::ApplyAll() {
    for (auto& receiver : _abManageables)
        if (receiver) receiver->Apply(_parameters);
}

void RegisterABManagerTypes() {
    engine::RegisterComponent<ABManager>("ABManager").Field("_abManageables", &ABManager::_abManageables);
}
