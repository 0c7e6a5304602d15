// Fuzzes the content loader with arbitrary documents, read against a small
// set of types that use every kind of authored field.
//
// Input: the text of "fuzz/Doc.json" in a private content folder that also
// holds a valid template ("fuzz/Other") and a valid table ("fuzz/Table") for
// references to name.
//
// Promises: a document is either accepted or refused with a ContentError
// naming a file and a field, never another exception or a crash; a template
// that validates also instantiates and lives through a frame.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/io/Storage.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// The spellings a document may use are listed in RegisterFuzzTypes, so a new value needs an entry
// there too.
enum class FuzzMood { Calm, Angry, Sleepy };

// Serves both as a single record inside the probe and as the list element of the table.
struct FuzzRow {
    float amount = 0;
    int cost = 0;
    std::optional<std::string> note;
};

// Has two uses: the fixed fuzz/Table document is of this type, and each input is also tried as
// one.
struct FuzzTable {
    std::vector<FuzzRow> rows;
    std::map<std::string, int> extras;
};

// The component that fuzz/Other carries, and the type the probe's part reference asks for.
class FuzzPart : public engine::Component {
public:
    int hits = 0;
};

// Holds values and has no behaviour of its own. A member takes part in the fuzzing through its
// Field line in RegisterFuzzTypes; without one, no document can set it.
class FuzzProbe : public engine::Component {
public:
    bool flag = false;
    int count = 0;
    unsigned char small = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    engine::Vec2 offset;
    engine::Vec3 position;
    engine::Quat turn;
    engine::Color tint;
    FuzzMood mood = FuzzMood::Calm;
    FuzzRow row;
    std::vector<int> numbers;
    std::map<std::string, float> weights;
    std::optional<int> maybe;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<FuzzPart> part;
    engine::TemplateRef spawn;
    engine::AssetRef<FuzzTable> table;
    std::vector<engine::TemplateRef> spawns;
};

// Ties the names used in the documents to the C++ types and members. It is called from the
// one-time setup in ContentFolder, before any document is read.
void RegisterFuzzTypes() {
    engine::RegisterEnum<FuzzMood>("FuzzMood",
                                   {{"Calm", FuzzMood::Calm}, {"Angry", FuzzMood::Angry}, {"Sleepy", FuzzMood::Sleepy}});
    engine::RegisterRecord<FuzzRow>("FuzzRow")
        .Field("amount", &FuzzRow::amount)
        .Field("cost", &FuzzRow::cost)
        .Field("note", &FuzzRow::note);
    engine::RegisterRecord<FuzzTable>("FuzzTable").Field("rows", &FuzzTable::rows).Field("extras", &FuzzTable::extras);
    engine::RegisterComponent<FuzzPart>("FuzzPart").Field("hits", &FuzzPart::hits);
    engine::RegisterComponent<FuzzProbe>("FuzzProbe")
        .Field("flag", &FuzzProbe::flag)
        .Field("count", &FuzzProbe::count)
        .Field("small", &FuzzProbe::small)
        .Field("speed", &FuzzProbe::speed)
        .Field("precise", &FuzzProbe::precise)
        .Field("label", &FuzzProbe::label)
        .Field("offset", &FuzzProbe::offset)
        .Field("position", &FuzzProbe::position)
        .Field("turn", &FuzzProbe::turn)
        .Field("tint", &FuzzProbe::tint)
        .Field("mood", &FuzzProbe::mood)
        .Field("row", &FuzzProbe::row)
        .Field("numbers", &FuzzProbe::numbers)
        .Field("weights", &FuzzProbe::weights)
        .Field("maybe", &FuzzProbe::maybe)
        .Field("target", &FuzzProbe::target)
        .Field("part", &FuzzProbe::part)
        .Field("spawn", &FuzzProbe::spawn)
        .Field("table", &FuzzProbe::table)
        .Field("spawns", &FuzzProbe::spawns);
}

// The static initialiser runs at the first call only, so the types are registered and the two
// reference documents written once per process. PrivateDataFolder comes before the file calls
// because it also points the storage at the new folder.
const std::string& ContentFolder() {
    static const std::string folder = [] {
        RegisterFuzzTypes();
        const std::string root = zan::fuzz::PrivateDataFolder() + "/content";
        engine::Storage::CreateDirectory(root + "/fuzz");
        engine::Storage::WriteAllText(root + "/fuzz/Other.json",
                                      R"({"name": "Other", "components": [{"type": "FuzzPart", "hits": 2}]})");
        engine::Storage::WriteAllText(root + "/fuzz/Table.json",
                                      R"({"type": "FuzzTable", "rows": [{"amount": 1.5, "cost": 3}]})");
        engine::Content::SetRoot(root);
        return root;
    }();
    return folder;
}

// One engine serves all inputs of the process, so whatever an input instantiates must be destroyed
// again before the next.
engine::Engine& TheEngine() {
    static engine::Engine engine;
    return engine;
}

// Takes the general exception type so that callers can pass on whatever standard exception they
// caught. Broken does not return, so the pointer is non-null below the check.
void ExpectContentError(const std::exception& e) {
    const auto* content = dynamic_cast<const engine::ContentError*>(&e);
    if (!content) zan::fuzz::Broken("a bad document is refused with a content error", e.what());
    // The suffix ".json" has 5 characters, so a size above 5 demands at least one character in
    // front of it.
    zan::fuzz::Expect(content->File().size() > 5 && content->File().ends_with(".json"),
                      "a content error names the file", e.what());
}

}  // namespace

// Each input goes through three stages: validation, loading as a table, and, if validation passed,
// instantiation. Refusals in the first two are checked and then let go; the third runs only for
// documents already accepted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string root = ContentFolder();
    engine::Engine& engine = TheEngine();
    // The explicit size keeps NUL bytes, which would otherwise cut the document short.
    engine::Storage::WriteAllText(root + "/fuzz/Doc.json", std::string(reinterpret_cast<const char*>(data), size));
    // Every input reuses the name fuzz/Doc, so a result cached from the previous one must not
    // answer for this one.
    engine::Content::ClearCache();

    bool valid = false;
    try {
        engine::Content::Validate("fuzz/Doc");
        valid = true;
    } catch (const std::exception& e) {
        ExpectContentError(e);
    }
    // Tried whether or not validation passed, since reading against a requested type is a separate
    // way in. A document of another type may be refused here, as long as the error is a content
    // error.
    try {
        (void)engine::Content::LoadAsset<FuzzTable>("fuzz/Doc");
    } catch (const std::exception& e) {
        ExpectContentError(e);
    }
    if (!valid) return 0;
    try {
        auto doc = engine::Content::LoadTemplate("fuzz/Doc");
        engine::SceneObject& copy = doc->Instantiate();
        // The first step gives the copy its frame of life. The second runs after Destroy, so that
        // removal is exercised too and the shared engine is not left to collect copies.
        engine.Step();
        engine::Destroy(&copy, 0);
        engine.Step();
    } catch (const engine::ContentError&) {
        // A scene document validates but is no template.
    } catch (const std::exception& e) {
        zan::fuzz::Broken("a document that validates instantiates", e.what());
    }
    return 0;
}
