#pragma once
// Shared set-up of the particle tests: a private content folder and a quick
// way to make an emitter with a given configuration.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/content/Content.h"
#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleEmitter.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {

class ParticleTest : public EngineTest {
protected:
    TempDir dir;
    ParticleTest() { engine::Content::SetRoot(dir.Path()); }
    ~ParticleTest() override {
        engine::Content::ClearCache();
        engine::Content::SetRoot("");
    }
    void Write(const std::string& rel, const std::string& text) {
        auto p = std::filesystem::path(dir.Path()) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // An emitter on a new object, configured before it plays (on enable).
    engine::ParticleEmitter& MakeEmitter(const std::function<void(engine::ParticleEmitter::Config&)>& setup,
                                         const std::string& name = "Emitter", engine::SceneObject* parent = nullptr) {
        auto& o = engine::SceneObject::Create(name, parent);
        o.SetActive(false);
        auto& e = o.AddComponent<engine::ParticleEmitter>();
        auto& c = e.EditConfig();
        c.seed = 7;
        setup(c);
        o.SetActive(true);
        return e;
    }
};

}  // namespace zan::testing
