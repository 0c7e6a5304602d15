/*
 * Reads the build number from a JSON resource on first use and shares one container from then on.
 * A missing, malformed or mistyped document ends in a container with 0 rather than a null pointer.
 * That fallback is shared too, so Instance reads the document again only after Reload.
 */
#include "framework/lite/BuildNumberContainer.h"

#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Resources.h"

namespace Halvorn::Lite::Utils {

namespace {
std::shared_ptr<BuildNumberContainer>& Loaded() {
    static std::shared_ptr<BuildNumberContainer> instance;
    return instance;
}
}  // namespace

std::shared_ptr<BuildNumberContainer> BuildNumberContainer::Instance() {
    if (!Loaded()) Loaded() = GetOrCreateInstance();
    return Loaded();
}

// Holders of the old container keep it alive; the next Instance() loads anew.
void BuildNumberContainer::Reload() { Loaded().reset(); }

std::shared_ptr<BuildNumberContainer> BuildNumberContainer::GetOrCreateInstance() {
    try {
        if (auto text = engine::Resources::LoadText(ResourcePath)) {
            engine::Json doc = engine::ParseJson(*text, engine::Resources::FilePath(ResourcePath));
            auto it = doc.is_object() ? doc.find("_buildNumber") : doc.end();
            // 12 is accepted, while 12.5 and "12" are refused with a warning.
            if (it != doc.end() && it->is_number_integer()) {
                auto c = std::make_shared<BuildNumberContainer>();
                c->_buildNumber = it->get<int>();
                return c;
            }
            engine::Log::Warning(engine::Resources::FilePath(ResourcePath) + ": \"_buildNumber\" needs a whole number");
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("The build number cannot be read: ") + e.what());
    }
    engine::Log::Info("HALVORN LITE: There's no build number container. Creating a new one.");
    return std::make_shared<BuildNumberContainer>();
}

}  // namespace Halvorn::Lite::Utils
