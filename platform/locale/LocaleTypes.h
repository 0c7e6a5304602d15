#pragma once
// Registers the authored types of the string tables (StringTable,
// LanguageSet, NumberFormat) for content.

namespace engine {
void RegisterLocaleTypes();
}
