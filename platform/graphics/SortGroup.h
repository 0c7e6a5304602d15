#pragma once
// Draws every shape below its object (and on it) as one figure: they all
// take this object's view depth, and keep their own sort orders among
// themselves, so a monster made of parts never reorders as the camera turns.
#include "platform/core/Component.h"

namespace engine {

class SortGroup : public Component {};

}  // namespace engine
