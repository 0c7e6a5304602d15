#pragma once
// SROptions: the options a tester steers a running game with, shown by the
// debug overlay's options panel (F1 or Backquote), grouped by category and
// ordered by sort priority: analytics test events, version and build
// number, clearing the framework's save store, the local "new_ui" A/B
// value, switching ads off, unlocking every monster, coins, and quitting.
//
// OnStartup() registers Current() with the panel once, after the first
// scene has loaded. Nothing sets the analytics manager unless a build calls
// AddAnalyticsDependencies; the commands that need it then do nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/debugui/OptionsPanel.h"

namespace Halvorn::Analytics {
class AnalyticsManager;
}
namespace Halvorn::Lite {
class ISaveSystem;
}

class SROptions {
public:
    static SROptions& Current();
    static void OnStartup();
    static void AddAnalyticsDependencies(Halvorn::Analytics::AnalyticsManager* analyticsManager);
    static void AddFrameworkLiteDependencies(std::shared_ptr<Halvorn::Lite::ISaveSystem> saveSystem);

    // Property-change notification: `PropertyChanged` first, then the
    // interface's form, both with the property's name.
    using PropertyChangedHandler = std::function<void(SROptions& sender, const std::string& propertyName)>;
    void AddPropertyChanged(PropertyChangedHandler handler) { _propertyChanged.push_back(std::move(handler)); }
    void AddInterfacePropertyChanged(PropertyChangedHandler handler) { _interfaceChanged.push_back(std::move(handler)); }
    void OnPropertyChanged(const std::string& propertyName);

    // The options as the panel shows them (see the table in SROptions.cpp).
    std::vector<engine::DebugOption> Options();

    // Analytics Utils
    void SendGameStartEvent();
    void SendGameCompletedEvent();
    void SendGameFailedEvent();
    void SendCustomEvent();
    void SendCustomEventWithValue();
    // Framework Lite Utils
    std::string VersionNumber() const;
    int BuildNumber() const;
    void RemoveAllSavedData();
    // AB Test debug: stored at once, takes effect at the next start.
    int ABTestNewUIValue() const;
    void SetABTestNewUIValue(int value);
    void ResetABParams();  // stores 0, not the default 1
    // Disable ads (for this run only)
    bool AdsDisableToggle() const;
    void SetAdsDisableToggle(bool disabled);
    // Progression
    void UnlockAllMonsters();
    // Default group
    void GiveMoney();
    void CloseGame();

    // Back to a fresh process (tests).
    static void ResetClassState();

private:
    static inline Halvorn::Analytics::AnalyticsManager* _analyticsManager = nullptr;
    static inline std::shared_ptr<Halvorn::Lite::ISaveSystem> _saveSystem;
    static inline long _panel = 0;
    std::vector<PropertyChangedHandler> _propertyChanged, _interfaceChanged;
};
