#pragma once
// EventLoopConnectedClass: lets plain objects (not components) run actions in
// the engine's per-frame, late per-frame or fixed-step loop.
//
// One hidden object that survives scene loads carries one hook component per
// loop kind, made on demand. Each connection returns a disconnect handle;
// when a hook's last action is disconnected the hook component is destroyed
// and the next connection of that kind makes a fresh one. Actions of one
// loop kind run in connection order; one that throws is logged and the
// others still run.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace VVUtils {

class EventLoopConnectedClass {
public:
    enum class EventType { Update = 0, FixedStep = 1, LateFrame = 2 };

    class IHookDisconnectHandle {
    public:
        virtual ~IHookDisconnectHandle() = default;
        // Undoes the connection; a second call removes nothing.
        virtual void Disconnect() = 0;
    };

    class HookBase : public engine::Component {
    public:
        class DisconnectHandle final : public IHookDisconnectHandle {
        public:
            explicit DisconnectHandle(std::function<void()> removal) : _removal(std::move(removal)) {}
            void Disconnect() override {
                if (_removal) _removal();
            }

        private:
            std::function<void()> _removal;
        };

        std::shared_ptr<IHookDisconnectHandle> Connect(std::function<void()> action);
        // Invokes every connected action in order (called from the hook's loop).
        void Run();
        std::size_t ActionCount() const { return actions.size(); }

    protected:
        explicit HookBase(int phase) : _phase(phase) {}
        void OnCreate() override;
        void OnEnable() override;
        void OnDisable() override;

    private:
        struct Entry {
            long id;
            std::function<void()> fn;
        };
        void Remove(long id);

        std::vector<Entry> actions;
        int _phase;           // engine::LoopPhase, kept out of this header
        long _engineHook = 0;  // the engine's id of our loop callback; 0 when none
        long _nextId = 1;
    };

    class UpdateHook : public HookBase {
    public:
        UpdateHook();
    };
    class LateFrameHook : public HookBase {
    public:
        LateFrameHook();
    };
    class FixedStepHook : public HookBase {
    public:
        FixedStepHook();
    };

    virtual ~EventLoopConnectedClass() = default;

    // The hidden, persistent object carrying the hooks; made on first use
    // (and again should it have been destroyed, as with a new engine).
    static engine::SceneObject& hookObject();
    static std::shared_ptr<IHookDisconnectHandle> ConnectToEngineEvent(EventType eventType,
                                                                       std::function<void()> action);
    // The live hook component serving `eventType`, or null.
    static HookBase* HookFor(EventType eventType);

private:
    static engine::Ref<engine::SceneObject> _hookObject;
    static std::map<EventType, engine::Ref<HookBase>> hookComponents;
    static const std::map<EventType, HookBase& (*)(engine::SceneObject&)> componentTypes;
};

}  // namespace VVUtils
