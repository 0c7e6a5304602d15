/*
 * Combines the time handles given out by the static factories into one engine time scale. Make
 * adds a handle to one of two lists and hooks Recalculate into the frame loop; each pass asks the
 * handles for their eased values, plain ones first and overrides after them, then writes the fixed
 * step and the scale. A handle that has finished easing out asks for its own removal from within
 * that pass, so Remove queues it until the lists are no longer being walked. Once both lists are
 * empty the hook is dropped.
 */
#include "framework/vvutils/TimeManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/EngineScoped.h"
#include "platform/core/Time.h"

namespace VVUtils {

namespace {
double RealNow() { return engine::Time::RealTime(); }
float Clamp01(double v) { return static_cast<float>(v < 0 ? 0 : (v > 1 ? 1 : v)); }
}  // namespace

// ------------------------------------------------------------------ handles

TimeManager::TimeHandleBase::TimeHandleBase(bool isOverride, float ease,
                                            std::function<void(VVUtils::TimeHandle&)> remove)
    : _isOverride(isOverride),
      state(ease > 0 ? EasingState::In : EasingState::None),
      startedTime(RealNow()),
      easeIn(ease),
      _remove(std::move(remove)) {}

float TimeManager::TimeHandleBase::EasedValue(float baseValue) {
    switch (state) {
        case EasingState::None:
            return value();
        case EasingState::In: {
            // The division is valid because the constructor enters In only for an ease above 0.
            float c = Clamp01((RealNow() - startedTime) / easeIn);
            float v = value();
            if (c >= 1) state = EasingState::None;
            // Example: base 1, value 0.5 and a 2 second ease give 1 + (0.5 - 1) * 0.5 = 0.75 after
            // one second.
            return baseValue + (v - baseValue) * c;
        }
        case EasingState::Out: {
            float c = Clamp01((RealNow() - removedTime) / easeOut);
            float v = value();
            // During a pass this only queues the handle, so the list being walked keeps its shape.
            if (c >= 1 && _remove) _remove(*this);
            return v + (baseValue - v) * c;
        }
        default:
            throw std::out_of_range("state");
    }
}

bool TimeManager::TimeHandleBase::BeginEaseOut(float ease) {
    if (state == EasingState::Out || state == EasingState::Completed) return false;
    removedTime = RealNow();
    state = EasingState::Out;
    // The floor keeps the division in EasedValue valid: an ease of 0 ends after a thousandth of a
    // real second.
    easeOut = std::max(ease, 0.001f);
    return true;
}

void TimeManager::ActiveTimeHandle::EaseOut(float ease) {
    if (!BeginEaseOut(ease)) throw std::logic_error("Handle has been used already!");
}

// ------------------------------------------------------------------ manager

TimeManager::TimeManager() : fixedTimeStep(static_cast<float>(engine::Time::FixedDeltaTime())) {}

TimeManager& TimeManager::instance() {
    // One manager per engine: a finished engine's handles (earlier test,
    // earlier run) are not carried over. Handles keep only a weak link back.
    struct Holder {
        std::shared_ptr<TimeManager> manager = std::make_shared<TimeManager>();
    };
    return *engine::EngineScoped<Holder>::Get().manager;
}

template <class H>
std::shared_ptr<H> TimeManager::Make(bool isOverride, float value, float ease) {
    TimeManager& m = instance();
    // The manager's list owns the handle and the handle owns this callback, so a strong pointer
    // here would form a cycle that keeps both alive.
    std::weak_ptr<TimeManager> weak = m.shared_from_this();
    auto remove = [weak](VVUtils::TimeHandle& h) {
        if (auto mgr = weak.lock()) mgr->Remove(h);
    };
    auto handle = std::make_shared<H>(value, isOverride, ease, std::move(remove));
    (isOverride ? m._overrideHandles : m._handles).push_back(handle);
    m.TryHook();
    return handle;
}

std::shared_ptr<VVUtils::TimeHandle> TimeManager::ModifyTime(float multiplier, float ease) {
    return Make<TimeHandle>(false, multiplier, ease);
}

std::shared_ptr<VVUtils::TimeHandle> TimeManager::OverrideTime(float multiplier, float ease) {
    return Make<TimeHandle>(true, multiplier, ease);
}

std::shared_ptr<VVUtils::ActiveTimeHandle> TimeManager::GetActiveHandle(float initialValue, float ease) {
    return Make<ActiveTimeHandle>(false, initialValue, ease);
}

std::shared_ptr<VVUtils::ActiveTimeHandle> TimeManager::GetActiveOverrideHandle(float initialValue, float ease) {
    return Make<ActiveTimeHandle>(true, initialValue, ease);
}

std::shared_ptr<VVUtils::TimeHandle> TimeManager::PauseGame(float ease) { return ModifyTime(0, ease); }

void TimeManager::TryHook() {
    if (updateHook) return;
    std::weak_ptr<TimeManager> weak = shared_from_this();
    updateHook = ConnectToEngineEvent(EventType::Update, [weak] {
        if (auto m = weak.lock()) m->Recalculate();
    });
}

void TimeManager::Recalculate() {
    _recalculating = true;
    float s = 1;
    try {
        // Multipliers 0.5 and 0.8 give 0.4; an override of 2 that is halfway through its ease-in
        // then makes it 0.4 + (2 - 0.4) * 0.5 = 1.2.
        for (auto& h : _handles) s = h->EasedValue(1) * s;
        for (auto& h : _overrideHandles) s = h->EasedValue(s);
    } catch (...) {
        // Left set, the flag would make a Remove call between passes queue its handle instead of
        // erasing it.
        _recalculating = false;
        throw;
    }
    _recalculating = false;
    // With an unscaled step of 0.02, a scale of 0.5 gives 0.01, while a scale of 2 leaves 0.02.
    engine::Time::SetFixedDeltaTime(fixedTimeStep * std::min(s, 1.0f));
    engine::Time::SetTimeScale(s);

    // Done after the writes and with the flag down: the finished handles have contributed their
    // base value to this pass, and Remove now really erases them.
    auto pending = std::move(_pendingRemovals);
    _pendingRemovals.clear();
    for (VVUtils::TimeHandle* h : pending) Remove(*h);
}

void TimeManager::Remove(VVUtils::TimeHandle& handle) {
    if (_recalculating) {
        if (std::find(_pendingRemovals.begin(), _pendingRemovals.end(), &handle) == _pendingRemovals.end())
            _pendingRemovals.push_back(&handle);
        return;
    }
    auto& list = handle.isOverride() ? _overrideHandles : _handles;
    // Erase last: the list may hold the only owner of `handle`.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &handle; });
    std::shared_ptr<VVUtils::TimeHandle> keep;
    // A handle that is no longer listed is just not found, so removing it twice erases nothing
    // more.
    if (it != list.end()) {
        keep = *it;
        list.erase(it);
    }
    if (_handles.empty() && _overrideHandles.empty() && updateHook) {
        updateHook->Disconnect();
        // The null pointer is what lets TryHook connect again for the next handle.
        updateHook.reset();
    }
}

}  // namespace VVUtils
