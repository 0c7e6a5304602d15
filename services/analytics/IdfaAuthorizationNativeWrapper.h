#pragma once

namespace Halvorn::Analytics {

// The native tracking-permission bridge of an iOS build; this build has none,
// so it offers no operations.
class IdfaAuthorizationNativeWrapper {};

}  // namespace Halvorn::Analytics
