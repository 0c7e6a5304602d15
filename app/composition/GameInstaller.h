#pragma once
// GameInstaller: registers the framework's save store and the message broker.
//   ISaveSystem    the JSON store "SaveData", created (and so loaded) by the
//                  installer itself: write cool-down on, 1 s; digests on;
//                  the validity report is ignored
//   MessageBroker  the process-wide default broker
#include <memory>

#include "platform/core/Component.h"
#include "platform/di/Installer.h"

namespace Halvorn::Lite {
class ISaveSystem;
}

class GameInstaller : public engine::Component, public engine::Installer {
public:
    static constexpr const char* SaveFileName = "SaveData";
    static constexpr float SaveCooldownSeconds = 1.0f;

    void InstallBindings(engine::Container& container) override;

    std::shared_ptr<Halvorn::Lite::ISaveSystem> saveSystem;
};
