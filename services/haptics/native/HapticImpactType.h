#pragma once
// Strength of a single haptic impact.
namespace Halvorn::Native {

enum class HapticImpactType : int { Light = 0, Medium = 1, Heavy = 2 };

}  // namespace Halvorn::Native
