#pragma once
// BuildNumberLabel: puts the authored build number into the text on its
// object when it is created ("build N": the text's authored key with the
// number for its "{0}"), so testers can tell builds apart in screenshots.
#include "platform/core/Component.h"

namespace Halvorn::Lite::Utils {

class BuildNumberLabel : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace Halvorn::Lite::Utils
