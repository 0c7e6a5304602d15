/*
 * Chooses one skin list from the parameter map and gives it to the skin manager. Apply uses the
 * inherited matching and reporting helpers, then ends in a single SetSkins call; this code changes
 * no image itself.
 */
#include "services/abtest/UISkinABConfig.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "services/abtest/ABTestTypes.h"
#include "services/abtest/UISkinManager.h"

void UISkinABConfig::Apply(const engine::RemoteValues& parameters) {
    // Both helpers below take this one callback, so the choice and the warning look at the same
    // candidates in the same order.
    const auto candidate = [this](std::size_t i) {
        return std::make_pair(_skinLists[i].Keyword, _skinLists[i].TargetValue);
    };
    const Match m = MatchIndex(parameters, _skinLists.size(), candidate);
    if (m.index < 0) return;
    const SkinList& chosen = _skinLists[static_cast<std::size_t>(m.index)];
    if (m.matched)
        engine::Log::Info("UI skin AB keyword matched: " + chosen.Keyword + ", value " +
                          engine::WendrelRemoteConfig::Describe(parameters.at(chosen.Keyword)));
    else if (const std::string bad = UnmatchedValue(parameters, _skinLists.size(), candidate); !bad.empty())
        engine::Log::Warning("No AB keyword found for UI skins: " + bad + ", which no candidate takes; using the first (" +
                             chosen.Keyword + ", value " + std::to_string(chosen.TargetValue) + ")");
    else
        engine::Log::Info("No AB keyword found for UI skins");
    // Reached with or without a match. A fresh component has one entry without skins, so it hands
    // the manager an empty list either way.
    if (UISkinManager* manager = _skinManager.Get())
        manager->SetSkins(chosen.Skins);
    else
        engine::Log::Warning("UISkinABConfig has no skin manager", &Object());
}

void RegisterUISkinABConfigTypes() {
    engine::RegisterRecord<UISkinABConfig::SkinList>("UISkinABConfig.SkinList")
        .Field("Keyword", &UISkinABConfig::SkinList::Keyword)
        .Field("TargetValue", &UISkinABConfig::SkinList::TargetValue)
        .Field("Skins", &UISkinABConfig::SkinList::Skins);
    engine::RegisterComponent<UISkinABConfig>("UISkinABConfig")
        .Field("_skinManager", &UISkinABConfig::_skinManager)
        .Field("_skinLists", &UISkinABConfig::_skinLists);
}
