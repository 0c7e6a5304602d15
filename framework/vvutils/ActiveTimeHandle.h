#pragma once
#include "framework/vvutils/TimeHandle.h"

namespace VVUtils {

// A time handle whose target value may change while it is in force.
class ActiveTimeHandle : public virtual TimeHandle {
public:
    // Takes effect at the next recalculation, also in the middle of an ease.
    virtual void SetModifier(float value) = 0;
};

}  // namespace VVUtils
