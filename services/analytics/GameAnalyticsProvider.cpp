/*
 * Turns the manager's game and custom events into calls on the analytics wrapper. The constructor
 * subscribes one handler per stream, and each handler checks _isDisabled, logs if logging is on,
 * and then sends. Initialize either starts the wrapper or, without consent, disables the provider.
 * Handlers are live before Initialize runs, so it has to be called before the first event if the
 * SDK is to be started by then.
 */
#include "services/analytics/GameAnalyticsProvider.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/IGameAnalyticsWrapper.h"

namespace Halvorn::Analytics {

namespace {
// Truncation toward zero; a score that is not a finite number fitting an int
// cannot be converted and is sent as no score rather than as garbage.
std::optional<int> TruncatedScore(std::optional<float> score) {
    if (!score || !std::isfinite(*score)) return std::nullopt;
    // The comparison is done in double because it holds both int limits exactly; as a float, the
    // upper limit 2147483647 would round up to 2147483648 and let that value through to an
    // overflowing cast. For example, 12.9 gives 12, -3.7 gives -3, and 2147483648 gives no score.
    double t = std::trunc(static_cast<double>(*score));
    if (t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(t);
}
}  // namespace

GameAnalyticsProvider::GameAnalyticsProvider(AnalyticsManager& analyticsManager,
                                             std::shared_ptr<IGameAnalyticsWrapper> wrapper, bool loggingEnabled)
    : _gameAnalyticsWrapper(std::move(wrapper)), _analyticsManager(analyticsManager), _loggingEnabled(loggingEnabled) {
    // Runs in the body, once the members the handlers use are initialised, because the lambdas
    // capture this.
    RegisterEvents();
}

void GameAnalyticsProvider::RegisterEvents() {
    _gameStartedSubscription =
        _analyticsManager.GameStartedStream().Add([this](const std::string& level) { OnGameStarted(level); });
    _gameFinishedSubscription = _analyticsManager.GameFinishedStream().Add(
        [this](const std::string& level, bool success, std::optional<float> score) {
            OnGameFinished(level, success, score);
        });
    _customEventSubscription =
        _analyticsManager.CustomEventStream().Add([this](const std::string& name) { OnCustomEvent(name); });
    _customValueEventSubscription = _analyticsManager.CustomValueEventStream().Add(
        [this](const std::string& name, float value) { OnCustomValueEvent(name, value); });
}

void GameAnalyticsProvider::UnregisterEvents() {
    _gameStartedSubscription.Disconnect();
    _gameFinishedSubscription.Disconnect();
    _customEventSubscription.Disconnect();
    _customValueEventSubscription.Disconnect();
}

void GameAnalyticsProvider::Initialize(bool consent, const std::optional<std::string>& customUserId) {
    if (!consent) {
        // The flag backs up the disconnection: a handler that is still called returns before it
        // logs or sends. Nothing here clears it, so a later call with consent does not resume
        // sending.
        _isDisabled = true;
        UnregisterEvents();
        return;
    }
    // An absent user id reaches the wrapper as an empty string.
    _gameAnalyticsWrapper->Instantiate(customUserId.value_or(""));
    if (_loggingEnabled) engine::Log::Info(std::string(_nameTag) + "GameAnalytics Initialized");
}

void GameAnalyticsProvider::OnGameStarted(const std::string& level) {
    if (_isDisabled) return;
    if (_loggingEnabled) engine::Log::Info(std::string(_nameTag) + "Sending event GameStarted");
    _gameAnalyticsWrapper->SendProgressEvent(GAProgression::Start, level, std::nullopt);
}

void GameAnalyticsProvider::OnGameFinished(const std::string& level, bool success, std::optional<float> score) {
    if (_isDisabled) return;
    if (_loggingEnabled) engine::Log::Info(std::string(_nameTag) + "Sending event GameFinished");
    _gameAnalyticsWrapper->SendProgressEvent(success ? GAProgression::Complete : GAProgression::Fail, level,
                                             TruncatedScore(score));
}

void GameAnalyticsProvider::OnCustomEvent(const std::string& name) {
    if (_isDisabled) return;
    if (_loggingEnabled) engine::Log::Info(std::string(_nameTag) + "Sending event " + name);
    // No value is passed rather than 0, so a plain event stays distinct from a value event that
    // carries zero.
    _gameAnalyticsWrapper->SendDesignEvent(name, std::nullopt);
}

void GameAnalyticsProvider::OnCustomValueEvent(const std::string& name, float value) {
    if (_isDisabled) return;
    if (_loggingEnabled) engine::Log::Info(std::string(_nameTag) + "Sending event " + name);
    // The value goes out as the float it came in as; only scores of finished games are truncated.
    _gameAnalyticsWrapper->SendDesignEvent(name, value);
}

}  // namespace Halvorn::Analytics
