#pragma once
// Registers the app's own authored types (the demo's DemoDirector) for
// content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterAppTypes();
