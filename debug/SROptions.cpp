/*
 * Describes the tester's commands and values as a list of DebugOption entries and carries them
 * out. OnStartup hands the list built by Options() to the panel; from then on the panel works
 * through the lambdas in it, which call back into the one object returned by Current(). The
 * services behind the commands are static: the analytics manager has to be supplied, while the
 * save system can also be looked up when first needed. Most other actions pass straight on to the
 * static interfaces of the game and platform classes.
 */
#include "debug/SROptions.h"

#include "framework/lite/BuildNumberContainer.h"
#include "framework/lite/ISaveSystem.h"
#include "framework/lite/ServiceLocator.h"
#include "game/flow/MonsterCatalog.h"
#include "game/flow/ZanGameControls.h"
#include "game/flow/ZanPlayerData.h"
#include "game/ui/ZanUnlockUI.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "services/abtest/ABManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"

using engine::DebugOption;

namespace {
constexpr const char* kAnalytics = "Analytics Utils";
constexpr const char* kFramework = "Framework Lite Utils";
constexpr const char* kABTest = "AB Test debug";
constexpr const char* kAds = "Disable ads";
constexpr const char* kProgression = "Progression";
}  // namespace

// Built on first use and kept until the process exits, so the `this` held by the registered
// lambdas stays valid while the game runs.
SROptions& SROptions::Current() {
    static SROptions current;
    return current;
}

void SROptions::OnStartup() {
    // _panel is the handle of the registered container and 0 means none, so a second call does not
    // add the options twice.
    if (_panel) return;
    _panel = engine::OptionsPanel::AddContainer(Current().Options());
}

// Only the pointer is kept, with no ownership: the manager must outlive its use here, or be
// replaced by null first.
void SROptions::AddAnalyticsDependencies(Halvorn::Analytics::AnalyticsManager* analyticsManager) { _analyticsManager = analyticsManager; }

// Shares ownership, unlike the analytics pointer, so the save system lives at least as long as it
// is set here. Passing null brings back the lookup in RemoveAllSavedData.
void SROptions::AddFrameworkLiteDependencies(std::shared_ptr<Halvorn::Lite::ISaveSystem> saveSystem) {
    _saveSystem = std::move(saveSystem);
}

void SROptions::ResetClassState() {
    // The handle is needed for the removal, so it is cleared only afterwards; with it at 0,
    // OnStartup can register again.
    if (_panel) engine::OptionsPanel::RemoveContainer(_panel);
    _panel = 0;
    _analyticsManager = nullptr;
    _saveSystem.reset();
}

void SROptions::OnPropertyChanged(const std::string& propertyName) {
    // Each loop runs over a copy, so a handler may add handlers without upsetting the iteration.
    // The second copy is made after the first loop: an interface handler added by a plain handler
    // is still called in this round, while a plain one added there waits for the next.
    for (auto& h : std::vector(_propertyChanged)) h(*this, propertyName);
    for (auto& h : std::vector(_interfaceChanged)) h(*this, propertyName);
}

// Each entry captures `this`, so the object must outlive the returned list. Values are read
// through getters when asked for, not copied in here.
std::vector<DebugOption> SROptions::Options() {
    std::vector<DebugOption> o;
    o.push_back(DebugOption::Command("SendGameStartEvent", kAnalytics, 2, [this] { SendGameStartEvent(); }));
    o.push_back(DebugOption::Command("SendGameCompletedEvent", kAnalytics, 2, [this] { SendGameCompletedEvent(); }));
    o.push_back(DebugOption::Command("SendGameFailedEvent", kAnalytics, 2, [this] { SendGameFailedEvent(); }));
    o.push_back(DebugOption::Command("SendCustomEvent", kAnalytics, 2, [this] { SendCustomEvent(); }));
    o.push_back(
        DebugOption::Command("SendCustomEventWithValue", kAnalytics, 2, [this] { SendCustomEventWithValue(); }));

    // Version and build number get a getter and no setter, which leaves them for display only.
    DebugOption version;
    version.name = "VersionNumber";
    version.category = kFramework;
    version.kind = DebugOption::Kind::Text;
    version.getText = [this] { return VersionNumber(); };
    o.push_back(version);
    DebugOption build;
    build.name = "BuildNumber";
    build.category = kFramework;
    build.kind = DebugOption::Kind::Int;
    build.getInt = [this] { return BuildNumber(); };
    o.push_back(build);
    o.push_back(DebugOption::Command("RemoveAllSavedData", kFramework, 1, [this] { RemoveAllSavedData(); }));

    DebugOption newUi;
    newUi.name = "ABTestNewUIValue";
    newUi.category = kABTest;
    newUi.kind = DebugOption::Kind::Int;
    newUi.getInt = [this] { return ABTestNewUIValue(); };
    // Getter and setter go through the same pair of methods that code can call, so both ways act
    // on the same value.
    newUi.setInt = [this](int v) { SetABTestNewUIValue(v); };
    o.push_back(newUi);
    o.push_back(DebugOption::Command("ResetABParams", kABTest, 0, [this] { ResetABParams(); }));

    DebugOption ads;
    ads.name = "AdsDisableToggle";
    ads.category = kAds;
    ads.kind = DebugOption::Kind::Bool;
    ads.getBool = [this] { return AdsDisableToggle(); };
    ads.setBool = [this](bool v) { SetAdsDisableToggle(v); };
    o.push_back(ads);
    o.push_back(DebugOption::Command("UnlockAllMonsters", kProgression, 0, [this] { UnlockAllMonsters(); }));
    o.push_back(DebugOption::Command("GiveMoney", "", 0, [this] { GiveMoney(); }));
    o.push_back(DebugOption::Command("CloseGame", "", 0, [this] { CloseGame(); }));
    return o;
}

void SROptions::SendGameStartEvent() {
    if (_analyticsManager) _analyticsManager->OnGameStarted("0");
}
void SROptions::SendGameCompletedEvent() {
    if (_analyticsManager) _analyticsManager->OnGameCompleted(100, "0");
}
void SROptions::SendGameFailedEvent() {
    if (_analyticsManager) _analyticsManager->OnGameFailed("0");
}
void SROptions::SendCustomEvent() {
    if (_analyticsManager) _analyticsManager->OnCustomEvent("Analytics:TestEvent");
}
void SROptions::SendCustomEventWithValue() {
    if (_analyticsManager) _analyticsManager->OnCustomEvent("Analytics:TestEvent:Value", 300);
}

std::string SROptions::VersionNumber() const { return engine::Application::Version(); }

int SROptions::BuildNumber() const { return Halvorn::Lite::Utils::BuildNumberContainer::Instance()->BuildNumber(); }

void SROptions::RemoveAllSavedData() {
    // A save system set beforehand wins. One found by the locator stays in the static member, so
    // later calls skip the lookup until ResetClassState clears it.
    if (!_saveSystem) Halvorn::Lite::AntiPattern::ServiceLocator::Instance().TryGetService(_saveSystem);
    if (!_saveSystem) {
        engine::Log::Warning("Save system not found");
        return;
    }
    _saveSystem->RemoveAllData();
}

int SROptions::ABTestNewUIValue() const { return ABManager::NewUIValue().Value(); }
void SROptions::SetABTestNewUIValue(int value) { ABManager::NewUIValue().SetValue(value); }
void SROptions::ResetABParams() { ABManager::NewUIValue().SetValue(0); }

bool SROptions::AdsDisableToggle() const { return AdManager::DisableAds(); }
void SROptions::SetAdsDisableToggle(bool disabled) { AdManager::SetDisableAds(disabled); }

void SROptions::UnlockAllMonsters() {
    const MonsterCatalog* catalog = ZanGameControls::MonsterCatalog();
    if (!catalog) {
        engine::Log::Warning("UnlockAllMonsters: no monster catalog is loaded");
        return;
    }
    // Goes by catalog index and skips empty entries. With five monsters of which two are owned,
    // three are marked unlockable and queued for the unlock screen.
    for (std::size_t i = 0; i < catalog->monsters.size(); ++i) {
        const ZanMonster* monster = catalog->MonsterAt(i);
        // Owned kinds keep their level: marking them unlockable would take them away.
        if (!monster || ZanPlayerData::IsMonsterUnlocked(*monster)) continue;
        ZanPlayerData::MakeMonsterUnlockable(*monster);
        ZanUnlockUI::AddMonsterToQueue(*monster);
    }
}

void SROptions::GiveMoney() { ZanPlayerData::GiveMoney(1000); }

void SROptions::CloseGame() { engine::Application::Quit(); }
