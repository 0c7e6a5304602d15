#pragma once
// Registers the authored types of the widgets (bounce field, button punch,
// switch toggle, safe-area scaler, infinity symbol, link label) for content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterWidgetTypes();
