#pragma once

namespace Halvorn::Analytics {

// Platforms the analytics settings hold keys for (Android, IPhone); other
// platforms have none.
enum class RuntimePlatform { Android, IPhone, Desktop };

}  // namespace Halvorn::Analytics
