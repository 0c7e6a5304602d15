#pragma once
// A scratch content folder for documents a test writes itself, the content
// root while the object lives. Helpers load a one-object template around
// authored component fields, to prove what a field accepts and refuses.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "platform/content/Template.h"
#include "platform/core/Math.h"
#include "platform/io/Storage.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {

class ScratchContent {
public:
    ScratchContent() {
        engine::Storage::CreateDirectory(_root.Path() + "/templates");
        engine::Storage::CreateDirectory(_root.Path() + "/tuning");
        engine::Content::SetRoot(_root.Path());
        engine::Content::ClearCache();
    }
    ~ScratchContent() {
        engine::Content::SetRoot("");
        engine::Content::ClearCache();
    }
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

    // `path` without ".json", relative to the folder.
    void Write(const std::string& path, const std::string& text) {
        engine::Storage::WriteAllText(_root.Path() + "/" + path + ".json", text);
        engine::Content::ClearCache();
    }

    // "templates/T": one object named "T" whose only component is
    // {"type": type, fields...}; `fields` is the inside of a JSON object.
    void WriteComponent(const std::string& type, const std::string& fields) {
        WriteTemplate(R"({"type": ")" + type + "\"" + (fields.empty() ? "" : ", " + fields) + "}");
    }
    // The same with `components`: the inside of the JSON list of components.
    void WriteTemplate(const std::string& components) {
        Write("templates/T", R"({"name": "T", "components": [)" + components + "]}");
    }
    engine::SceneObject& InstantiateTemplate(const std::string& components) {
        WriteTemplate(components);
        return engine::Content::LoadTemplate("templates/T")->Instantiate(engine::Vec3::Zero(),
                                                                          engine::Quat::Identity());
    }

    // That template, instantiated in the active scene.
    engine::SceneObject& Instantiate(const std::string& type, const std::string& fields) {
        return InstantiateTemplate(R"({"type": ")" + type + "\"" + (fields.empty() ? "" : ", " + fields) + "}");
    }
    template <class C>
    C& Instantiate(const std::string& type, const std::string& fields) {
        C* component = Instantiate(type, fields).GetComponent<C>();
        if (!component) throw std::logic_error("templates/T has no " + type);
        return *component;
    }

    // Loading that template fails, naming it and the field, with `problem`
    // in the message.
    void ExpectRefused(const std::string& type, const std::string& fields, const std::string& field,
                       const std::string& problem) {
        WriteComponent(type, fields);
        try {
            engine::Content::LoadTemplate("templates/T");
            ADD_FAILURE() << type << " {" << fields << "} loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.File(), "templates/T.json");
            EXPECT_EQ(e.JsonPath(), "/components/0/" + field);
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }

private:
    TempDir _root;
};

}  // namespace zan::testing
