#pragma once
// AnalyticsInstaller: the start-up scene's installer for analytics. On
// creation it starts the social-network SDK (reporting an app activation
// once it is initialised). InstallBindings creates the AnalyticsManager from
// AnalyticsSettings::Instance() and a GameAnalyticsWrapper, binds it as the
// one shared AnalyticsManager of the container, and initialises it with the
// stored user identity (consent is always given on this path).
#include <memory>

#include "platform/core/Component.h"
#include "platform/di/Installer.h"

namespace Halvorn::Analytics {

class AnalyticsManager;

class AnalyticsInstaller : public engine::Component, public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
    const std::shared_ptr<AnalyticsManager>& Manager() const { return _analyticsManager; }

protected:
    void OnCreate() override;

private:
    std::shared_ptr<AnalyticsManager> _analyticsManager;
};

}  // namespace Halvorn::Analytics
