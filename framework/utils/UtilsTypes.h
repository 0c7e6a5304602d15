#pragma once
// Registers the authored records of the utility library (Interval,
// SceneObjectPool) for content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterUtilsTypes();

// Each file's own part, called by RegisterUtilsTypes().
void RegisterIntervalTypes();  // Interval.cpp
void RegisterSceneObjectPoolTypes();  // SceneObjectPool.cpp
