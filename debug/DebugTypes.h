#pragma once
// Registers the authored types of the debug tools (the debug keys, the
// remover of debug-only models) for content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterDebugTypes();

// Each file's own part, called by RegisterDebugTypes().
void RegisterDebugKeysTypes();  // DebugKeys.cpp
void RegisterDebugModelTogglerTypes();  // DebugModelToggler.cpp
