#pragma once
// Registers the authored types of the fight's presentation (monster effects
// and animators, impulses, the special-attack camera, floating damage
// numbers, world texts, constraints) for content.
// Registering again replaces the same entries, so a second call is harmless.

void RegisterPresentationTypes();
