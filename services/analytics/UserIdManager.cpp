#include "services/analytics/UserIdManager.h"

#include "framework/lite/SaveSystemJson.h"
#include "platform/io/Device.h"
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
    _saveSystem->SetValue(_userIdKey, userId, Halvorn::Lite::SaveMode::Normal);
    return userId;
}

}  // namespace Halvorn::Analytics
