#pragma once

namespace Halvorn::Analytics {

// Tracking-permission answer of an iOS build; unused at run time here.
enum class IdfaAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

}  // namespace Halvorn::Analytics
