#pragma once
// GameAnalyticsProvider: forwards the manager's streams to the analytics
// service through IGameAnalyticsWrapper: starts and finishes as progression
// events, custom events as design events. Subscribed from construction;
// initialised without consent it unsubscribes for good and sends nothing.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "services/analytics/IAnalyticsProvider.h"

namespace Halvorn::Analytics {

class AnalyticsManager;
class IGameAnalyticsWrapper;

class GameAnalyticsProvider : public IAnalyticsProvider {
public:
    static constexpr const char* _nameTag = "HALVORN ANALYTICS | [GameAnalyticsProvider]: ";

    // `analyticsManager` must outlive the provider (it owns it).
    GameAnalyticsProvider(AnalyticsManager& analyticsManager, std::shared_ptr<IGameAnalyticsWrapper> wrapper,
                          bool loggingEnabled);

    void Initialize(bool consent, const std::optional<std::string>& customUserId) override;
    bool IsDisabled() const { return _isDisabled; }

private:
    void RegisterEvents();
    void UnregisterEvents();
    void OnGameStarted(const std::string& level);
    void OnGameFinished(const std::string& level, bool success, std::optional<float> score);
    void OnCustomEvent(const std::string& name);
    void OnCustomValueEvent(const std::string& name, float value);

    std::shared_ptr<IGameAnalyticsWrapper> _gameAnalyticsWrapper;
    AnalyticsManager& _analyticsManager;
    engine::ScopedConnection _gameStartedSubscription, _gameFinishedSubscription, _customEventSubscription,
        _customValueEventSubscription;
    bool _isDisabled = false;
    bool _loggingEnabled = false;
};

}  // namespace Halvorn::Analytics
