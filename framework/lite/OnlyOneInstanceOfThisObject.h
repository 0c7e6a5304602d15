#pragma once
// OnlyOneInstanceOfThisObject: keeps only the first object of each name that
// carries it; every later object of that name is destroyed when it is
// created, also after the first one is gone (names are never forgotten).
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Halvorn::Lite::AntiPattern {

class OnlyOneInstanceOfThisObject : public engine::Component {
public:
    // Back to a fresh process (tests).
    static void ForgetAll();

protected:
    void OnCreate() override;

private:
    static std::map<std::string, engine::Ref<engine::SceneObject>>& SavedInstances();
};

}  // namespace Halvorn::Lite::AntiPattern
