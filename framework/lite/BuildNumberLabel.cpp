/*
 * Looks up the text beside it once, on creation, and sets its key again with the build number as
 * argument: build 1234 with the key "build {0}" reads "build 1234", without a thousands separator.
 * A missing text or key is logged and leaves the object as it was.
 */
#include "framework/lite/BuildNumberLabel.h"

#include "framework/lite/BuildNumberContainer.h"
#include "framework/lite/LiteTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace Halvorn::Lite::Utils {

void BuildNumberLabel::OnCreate() {
    auto* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Warning("BuildNumberLabel needs a text on its object", &Object());
        return;
    }
    // The number is only an argument to the key, so without a key there is no place to show it.
    if (text->Key().empty()) {
        engine::Log::Warning("BuildNumberLabel needs a text with a key (\"build {0}\")", &Object());
        return;
    }
    // A build number is a name, not an amount: never grouped like one.
    text->SetKey(text->Key(), {engine::TextArg::Literal(std::to_string(BuildNumberContainer::Instance()->BuildNumber()))});
}

}  // namespace Halvorn::Lite::Utils

namespace Halvorn::Lite {

void RegisterBuildNumberLabelTypes() { engine::RegisterComponent<Halvorn::Lite::Utils::BuildNumberLabel>("BuildNumberLabel"); }

}  // namespace Halvorn::Lite
