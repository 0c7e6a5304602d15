#include "services/analytics/UserIdManager.h"

#include "framework/lite/SaveSystemJson.h"
#include "platform/core/Log.h"
#include "platform/io/Device.h"
#include "platform/io/StorageError.h"
#include "services/analytics/SHA256Util.h"

namespace Halvorn::Analytics {

UserIdManager::UserIdManager()
    : _saveSystem(std::make_unique<Halvorn::Lite::SaveSystemJson>("Analytics", false, 1.0f, false, nullptr)) {}

UserIdManager::~UserIdManager() = default;

std::string UserIdManager::GetUserId() {
    std::string userId;
    // A stored null, number or empty text is no identity: make one rather
    // than fail at start-up or report an empty user.
    if (_saveSystem->HasKey(_userIdKey)) userId = _saveSystem->GetValue<std::string>(_userIdKey, "");
    if (userId.empty()) userId = SHA256Util::Hash(engine::Device::UniqueIdentifier());
    try {
        _saveSystem->SetValue(_userIdKey, userId, Halvorn::Lite::SaveMode::Normal);
    } catch (const engine::StorageError& e) {
        // The identity is derived from the device, so the next run finds the
        // same one; analytics must not stop the game from starting.
        engine::Log::Warning(std::string("The analytics user id could not be stored: ") + e.what());
    }
    return userId;
}

}  // namespace Halvorn::Analytics
