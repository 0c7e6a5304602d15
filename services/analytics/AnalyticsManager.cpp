/*
 * Turns game reports into pushes on event streams that the analytics providers listen to. Before
 * initialisation a report is stored in a queue; both initialise operations mark the manager as
 * ready and then drain that queue, after which reports are pushed directly. The queue belongs to
 * the engine and not to one manager, so whichever manager initialises first also sends what others
 * have queued.
 */
#include "services/analytics/AnalyticsManager.h"

#include "platform/core/EngineScoped.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/GameAnalyticsProvider.h"
#include "services/analytics/IGameAnalyticsWrapper.h"

namespace Halvorn::Analytics {

namespace {
constexpr const char* queuingPrefix = "HALVORN ANALYTICS: Providers not initialized. Queuing event ";
}

std::deque<AnalyticsManager::QueuedEventWrapper>& AnalyticsManager::QueuedEvents() {
    struct Queue {
        std::deque<QueuedEventWrapper> events;
    };
    return engine::EngineScoped<Queue>::Get().events;
}

AnalyticsManager::AnalyticsManager(const AnalyticsSettings& analyticsSettings,
                                   std::shared_ptr<IGameAnalyticsWrapper> gameAnalyticsWrapper)
    : _streams(std::make_shared<Streams>()), _loggingEnabled(analyticsSettings.LoggingEnabled()) {
    const auto platform = AnalyticsSettings::BuildPlatform;
    // If either key is missing no provider is made, but the manager still works: reports are
    // queued and pushed as usual for other listeners.
    if (analyticsSettings.GetGameKey(platform).empty() || analyticsSettings.GetSecretKey(platform).empty()) return;
    _analyticsProviders.push_back(
        std::make_unique<GameAnalyticsProvider>(*this, std::move(gameAnalyticsWrapper), _loggingEnabled));
}

AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Report(std::function<void(Streams&)> push, const std::string& queuedName) {
    if (_providersInitialized) {
        push(*_streams);
        return;
    }
    // Holds the streams and not the manager, so the entry can still be sent after its manager is
    // gone or by another manager's replay.
    QueuedEvents().emplace_back([streams = _streams, push = std::move(push)] { push(*streams); });
    if (_loggingEnabled) engine::Log::Info(queuingPrefix + queuedName);
}

void AnalyticsManager::ReplayQueue() {
    auto& queue = QueuedEvents();
    while (!queue.empty()) {
        // Taken out of the queue before it is sent, so a listener that queues a further report
        // does not disturb the entry in hand; the loop then sends that one too.
        QueuedEventWrapper next = std::move(queue.front());
        queue.pop_front();
        next.Send();
    }
}

void AnalyticsManager::HalvornInitialize(bool consent, const std::string& customUserId) {
    // Order matters: providers are initialised before any event reaches them, and the flag is set
    // before the replay so that reports made by listeners meanwhile are pushed instead of queued.
    for (auto& provider : _analyticsProviders) provider->Initialize(consent, customUserId);
    _providersInitialized = true;
    if (_loggingEnabled)
        engine::Log::Info("HALVORN ANALYTICS: Tracking pending events: " + std::to_string(QueuedEvents().size()));
    ReplayQueue();
}

void AnalyticsManager::PublisherInitialize(bool consent) {
    if (!consent)
        for (auto& provider : _analyticsProviders) provider->Initialize(false, std::nullopt);
    _providersInitialized = true;
    ReplayQueue();
}

void AnalyticsManager::OnGameStarted(const std::optional<std::string>& levelNumber) {
    // Only an absent level becomes "game"; an empty string is passed on as it is. The text is
    // copied into the push, which may run much later.
    std::string level = levelNumber.value_or(_noGameLevel);
    Report([level](Streams& s) { s.gameStarted(level); }, "GameStarted");
}

void AnalyticsManager::ReportFinished(const std::optional<std::string>& levelNumber, bool success,
                                      std::optional<float> score) {
    // All four completed and failed overloads end here. A score of nullopt means none was given,
    // which keeps it distinct from a real score of 0.
    std::string level = levelNumber.value_or(_noGameLevel);
    Report([level, success, score](Streams& s) { s.gameFinished(level, success, score); }, "GameFinished");
}

void AnalyticsManager::OnGameCompleted(const std::optional<std::string>& levelNumber) {
    ReportFinished(levelNumber, true, std::nullopt);
}
void AnalyticsManager::OnGameCompleted(float score, const std::optional<std::string>& levelNumber) {
    ReportFinished(levelNumber, true, score);
}
void AnalyticsManager::OnGameFailed(const std::optional<std::string>& levelNumber) {
    ReportFinished(levelNumber, false, std::nullopt);
}
void AnalyticsManager::OnGameFailed(float score, const std::optional<std::string>& levelNumber) {
    ReportFinished(levelNumber, false, score);
}

void AnalyticsManager::OnCustomEvent(const std::string& eventName) {
    Report([eventName](Streams& s) { s.custom(eventName); }, eventName);
}

void AnalyticsManager::OnCustomEvent(const std::string& eventName, float eventValue) {
    // Goes to a stream of its own, so listeners of the plain custom stream do not receive events
    // with a value.
    Report([eventName, eventValue](Streams& s) { s.customValue(eventName, eventValue); }, eventName);
}

}  // namespace Halvorn::Analytics
