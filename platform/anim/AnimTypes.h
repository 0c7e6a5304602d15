#pragma once
// Registers the authored types of animation (animator controllers, their
// parameters and conditions, and the Animator component) for content.
// Registering again replaces the same entries.

namespace engine {
void RegisterAnimTypes();
}
