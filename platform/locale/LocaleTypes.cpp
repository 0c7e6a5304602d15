/*
 * Passes locale type registration on to the string table code.
 */
#include "platform/locale/LocaleTypes.h"

#include "platform/locale/StringTable.h"

namespace engine {
void RegisterLocaleTypes() { RegisterStringTableTypes(); }
}  // namespace engine
