#pragma once

namespace Halvorn::Analytics {

// Progression status understood by the analytics service.
enum class GAProgression { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

}  // namespace Halvorn::Analytics
