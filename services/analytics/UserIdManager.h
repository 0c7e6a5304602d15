#pragma once
// UserIdManager: the per-device analytics identity, kept under "userId" in
// the store file "Analytics" of the data folder (no cool-down, no digest).
// Made once from the device identifier; afterwards the stored text wins,
// even if the device identifier changes.
#include <memory>
#include <string>

namespace Halvorn::Lite {
class ISaveSystem;
}

namespace Halvorn::Analytics {

class UserIdManager {
public:
    static constexpr const char* _userIdKey = "userId";

    UserIdManager();
    ~UserIdManager();

    // The stored identity, or the SHA-256 of the device identifier when none
    // (or an empty or unreadable one) is stored; written back either way.
    std::string GetUserId();

private:
    std::unique_ptr<Halvorn::Lite::ISaveSystem> _saveSystem;
};

}  // namespace Halvorn::Analytics
