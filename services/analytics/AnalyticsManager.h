#pragma once
// AnalyticsManager: the one object on which the game reports game starts,
// completions, failures and custom events, whatever services receive them.
//
// Each report becomes a deferred push into one of four streams (plain
// synchronous publish/subscribe: delivered at once to every current
// listener, in the order they connected, and not kept). Before one of the
// two initialise operations has run, the pushes wait in a queue shared by
// every manager of the engine (a new engine starts with an empty one),
// oldest first; initialisation replays them in
// order. A queued push goes to the streams of the manager it was reported
// on (they stay alive with the queue entry; if that manager is gone, nobody
// listens any more).
//
// Log lines ("HALVORN ANALYTICS: ...") are written only while the settings
// enable logging. Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "services/analytics/IAnalyticsProvider.h"

namespace Halvorn::Analytics {

class AnalyticsSettings;
class IGameAnalyticsWrapper;

class AnalyticsManager {
public:
    static constexpr const char* _noGameLevel = "game";

    // Holds one queued report.
    class QueuedEventWrapper {
    public:
        explicit QueuedEventWrapper(std::function<void()> action) : _action(std::move(action)) {}
        void Send() { if (_action) _action(); }

    private:
        std::function<void()> _action;
    };

    // Creates a GameAnalyticsProvider (subscribed at once) when the settings
    // hold both keys of the build's platform; otherwise no provider.
    AnalyticsManager(const AnalyticsSettings& analyticsSettings,
                     std::shared_ptr<IGameAnalyticsWrapper> gameAnalyticsWrapper);
    ~AnalyticsManager();
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // Initialises every provider with consent and user id, then replays the queue.
    void HalvornInitialize(bool consent, const std::string& customUserId);
    // For builds where the publisher SDK owns the analytics service: only a
    // refusal reaches the providers; then the queue is replayed.
    void PublisherInitialize(bool consent);

    void OnGameStarted(const std::optional<std::string>& levelNumber = std::nullopt);
    void OnGameCompleted(const std::optional<std::string>& levelNumber = std::nullopt);
    void OnGameCompleted(float score, const std::optional<std::string>& levelNumber);
    void OnGameFailed(const std::optional<std::string>& levelNumber = std::nullopt);
    void OnGameFailed(float score, const std::optional<std::string>& levelNumber);
    void OnCustomEvent(const std::string& eventName);
    void OnCustomEvent(const std::string& eventName, float eventValue);

    // The streams providers follow: level; (level, success, score); name; (name, value).
    engine::Event<std::string>& GameStartedStream() { return _streams->gameStarted; }
    engine::Event<std::string, bool, std::optional<float>>& GameFinishedStream() { return _streams->gameFinished; }
    engine::Event<std::string>& CustomEventStream() { return _streams->custom; }
    engine::Event<std::string, float>& CustomValueEventStream() { return _streams->customValue; }

    bool LoggingEnabled() const { return _loggingEnabled; }
    bool ProvidersInitialized() const { return _providersInitialized; }
    std::size_t ProviderCount() const { return _analyticsProviders.size(); }

    static std::size_t QueuedEventCount() { return QueuedEvents().size(); }

private:
    struct Streams {
        engine::Signal<std::string> gameStarted;                              // _onGameStartedEvent
        engine::Signal<std::string, bool, std::optional<float>> gameFinished;  // _onGameFinishedEvent
        engine::Signal<std::string, float> customValue;                       // _onCustomValueEvent
        engine::Signal<std::string> custom;                                   // _onCustomEvent
    };

    void Report(std::function<void(Streams&)> push, const std::string& queuedName);
    void ReplayQueue();
    void ReportFinished(const std::optional<std::string>& level, bool success, std::optional<float> score);

    std::shared_ptr<Streams> _streams;  // shared with queued reports
    std::vector<std::unique_ptr<IAnalyticsProvider>> _analyticsProviders;
    bool _loggingEnabled = false;
    bool _providersInitialized = false;
    static std::deque<QueuedEventWrapper>& QueuedEvents();
};

}  // namespace Halvorn::Analytics
