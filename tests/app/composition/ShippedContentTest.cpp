// Every document the game ships loads with no more types than
// RegisterGameTypes() registers (this binary's environment registers nothing
// else). Many types are named only by content, so a module whose
// registration the composition forgot would otherwise show only when the
// game reaches that document.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// Content documents of `root` as content paths ("templates/ui/Screens"),
// without the build list and the settings documents of resources/, which
// name no registered type, and the engine demo's scene, whose director is
// the app's own type (RegisterAppTypes()).
std::vector<std::string> Documents(const fs::path& root) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string rel = fs::relative(entry.path(), root).replace_extension().generic_string();
        if (rel == "build" || rel == "scenes/Demo" || rel.starts_with("resources/")) continue;
        out.push_back(rel);
    }
    std::sort(out.begin(), out.end());
    return out;
}

class ShippedContentTest : public zan::testing::EngineTest {
protected:
    ShippedContentTest() { engine::Content::SetRoot(root.string()); }
    ~ShippedContentTest() override { engine::Content::SetRoot(""); }
    const fs::path root = ZAN_SOURCE_DIR "/content";
};

TEST_F(ShippedContentTest, EveryDocumentLoadsWithTheGameTypes) {
    const std::vector<std::string> documents = Documents(root);
    ASSERT_GT(std::count_if(documents.begin(), documents.end(),
                            [](const std::string& d) { return d.starts_with("templates/"); }),
              0)
        << "no templates found under " << root;
    for (const std::string& doc : documents) {
        SCOPED_TRACE(doc);
        const nlohmann::json json = nlohmann::json::parse(std::ifstream(root / (doc + ".json")));
        try {
            if (json.contains("type")) {
                // A shared asset: its record type must be known by name.
                const std::string type = json["type"].get<std::string>();
                const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
                ASSERT_NE(info, nullptr) << doc << " names the type '" << type << "', which nothing registered";
                engine::Content::LoadAssetUntyped(doc, info->type);
            } else {
                engine::Content::Validate(doc);  // a template or a scene, built detached
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

}  // namespace
