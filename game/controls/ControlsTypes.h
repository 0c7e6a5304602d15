#pragma once
// Registers the authored types of the controls (keys, action bindings,
// navigation keys, the binding table) for content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterControlsTypes();
