#pragma once
// BuildNumberLabel: writes "build N" (the authored build number) into the
// text on its object when it is created, so testers can tell builds apart
// in screenshots.
#include "platform/core/Component.h"

namespace Halvorn::Lite::Utils {

class BuildNumberLabel : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace Halvorn::Lite::Utils
