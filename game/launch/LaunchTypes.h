#pragma once
// Registers the authored types of the launch (the analytics installer and
// the camera cut) for content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterLaunchTypes();

// Each file's own part, called by RegisterLaunchTypes().
void RegisterAnalyticsInstallerContentTypes();  // AnalyticsInstallerContent.cpp
void RegisterCameraCutTypes();  // CameraCut.cpp
