#pragma once
// Kind of a haptic notification.
namespace Halvorn::Native {

enum class HapticNotificationType : int { Success = 0, Warning = 1, Error = 2 };

}  // namespace Halvorn::Native
