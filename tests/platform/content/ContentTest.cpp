/*
 * Exercises the JSON content loader end to end: C++ types are registered under names with their
 * fields, documents are written to a temporary content root, and Content loads them as templates,
 * assets and scenes. Fields are matched by name, and references are resolved before OnCreate runs
 * on a copy. Types must be registered and the root set before a load, which the ContentTest
 * fixture does for its tests. Refused documents are checked through the text of the ContentError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

enum class Element { Fire, Water };

// The defaults matter: a document may give some fields and leave the others, so {"hp": 10} reads
// as hp 10, speed 1 and no tags.
struct Row {
    int hp = 0;
    float speed = 1;
    std::vector<std::string> tags;
};

struct Table {
    std::vector<Row> rows;
};

struct Base : Component {
    std::string label = "base";
};

// Carries plain values, an enum, a nested record and three kinds of reference. The references
// behave differently when a template is copied: table is one asset shared by the copies, anchor
// points at an object inside the copy itself, and spawn names another template.
struct Unit : Base {
    int power = 1;
    bool shown = false;
    Element element = Element::Fire;
    Color tint;
    Vec3 offset;
    Row row;
    AssetRef<Table> table;
    Ref<SceneObject> anchor;
    TemplateRef spawn;
    // What OnCreate saw: fields are set and references resolved by then.
    int powerAtCreate = -1;
    bool anchorAtCreate = false;

protected:
    // Records what is already in place at creation. With "power": 7 in the document powerAtCreate
    // becomes 7; it would be 1, the default, if OnCreate ran before the fields were set, and stay
    // -1 if it did not run.
    void OnCreate() override {
        powerAtCreate = power;
        anchorAtCreate = static_cast<bool>(anchor);
    }
};

// The document names an object, but the reference is to a component: the loader takes the Unit on
// the object at that path, and refuses the document when that object has none.
struct Pointer : Component {
    Ref<Unit> unit;
};

// Runs again for each test and once more inside the re-registration test, so it has to be
// repeatable. Base is registered before Unit inherits from it; through Inherit a "TestUnit"
// document may also set "label".
void RegisterTestTypes() {
    RegisterEnum<Element>("Element", {{"Fire", Element::Fire}, {"Water", Element::Water}});
    RegisterRecord<Row>("Row").Field("hp", &Row::hp).Field("speed", &Row::speed).Field("tags", &Row::tags);
    RegisterRecord<Table>("Table").Field("rows", &Table::rows);
    RegisterComponent<Base>("TestBase").Field("label", &Base::label);
    RegisterComponent<Unit>("TestUnit")
        .Inherit<Base>()
        .Field("power", &Unit::power)
        .Field("shown", &Unit::shown)
        .Field("element", &Unit::element)
        .Field("tint", &Unit::tint)
        .Field("offset", &Unit::offset)
        .Field("row", &Unit::row)
        .Field("table", &Unit::table)
        .Field("anchor", &Unit::anchor)
        .Field("spawn", &Unit::spawn);
    RegisterComponent<Pointer>("TestPointer").Field("unit", &Pointer::unit);
}

class ContentTest : public zan::testing::EngineTest {
protected:
    zan::testing::TempDir dir;
    // The dir member is already built when this body runs, so its path can serve as the content
    // root.
    ContentTest() {
        RegisterTestTypes();
        Content::SetRoot(dir.Path());
    }
    // A destructor's body runs before the members are destroyed, so the content root stops naming
    // the temporary folder while dir still exists.
    ~ContentTest() override { Content::SetRoot(""); }

    // The path given here includes ".json", while the names passed to the Content loaders leave it
    // out. The stream is a temporary that closes at the end of its statement, so the text is on
    // disk before a load follows.
    void Write(const std::string& rel, const std::string& text) {
        auto p = std::filesystem::path(dir.Path()) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
};

TEST_F(ContentTest, TemplateCopiesCarryFieldsAndShareAssets) {
    Write("tables/T.json", R"({"type": "Table", "rows": [{"hp": 10}, {"hp": 20, "speed": 1.5, "tags": ["a"]}]})");
    Write("templates/Spark.json", R"({"name": "Spark"})");
    Write("templates/Unit.json", R"({
        "name": "Unit", "position": [1, 2, 3], "scale": 2,
        "components": [{"type": "TestUnit", "power": 7, "shown": true, "element": "Water",
                        "tint": "#ff000080", "offset": [0, 1, 0], "label": "derived",
                        "row": {"hp": 5}, "table": "tables/T", "anchor": "Body/Anchor",
                        "spawn": "templates/Spark"}],
        "children": [{"name": "Body", "children": [{"name": "Anchor", "position": [0, 5, 0]}]}]
    })");
    auto t = Content::LoadTemplate("templates/Unit");
    auto& a = t->Instantiate();
    // Given a position, the copy is placed there instead of at the template's own [1, 2, 3], which
    // the copy above keeps.
    auto& b = t->Instantiate({10, 0, 0}, Quat::Identity());
    auto* ua = a.GetComponent<Unit>();
    auto* ub = b.GetComponent<Unit>();
    ASSERT_TRUE(ua && ub);
    EXPECT_EQ(ua->power, 7);
    EXPECT_EQ(ua->powerAtCreate, 7);
    EXPECT_TRUE(ua->anchorAtCreate);
    EXPECT_TRUE(ua->shown);
    EXPECT_EQ(ua->element, Element::Water);
    // The colour's last two hex digits are the alpha: 0x80 is 128, so a is 128/255, about 0.502.
    EXPECT_NEAR(ua->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(ua->label, "derived");
    EXPECT_EQ(ua->row.hp, 5);
    EXPECT_EQ(ua->row.speed, 1);  // untouched fields keep their defaults
    EXPECT_EQ(ua->anchor.Get(), a.Find("Body/Anchor"));
    EXPECT_EQ(ub->anchor.Get(), b.Find("Body/Anchor")) << "each copy points into itself";
    EXPECT_EQ(ua->table.get(), ub->table.get()) << "assets named by path are shared";
    ASSERT_EQ(ua->table->rows.size(), 2u);
    EXPECT_EQ(ua->table->rows[1].tags, std::vector<std::string>{"a"});
    EXPECT_EQ(ua->spawn->Name(), "Spark");
    EXPECT_EQ(a.GetTransform().LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(b.GetTransform().Position(), (Vec3{10, 0, 0}));
    // A single number for "scale" applies to all three axes, so 2 becomes (2, 2, 2).
    EXPECT_EQ(a.GetTransform().LocalScale(), (Vec3{2, 2, 2}));
    // Changing one copy must not write through to the template: the next copy made from it still
    // has the authored 7, not 99.
    ua->power = 99;
    EXPECT_EQ(t->Instantiate().GetComponent<Unit>()->power, 7) << "a copy holds only its own state";
}

// One refused document; name also becomes the suffix of the test's name, so it has to be unique
// and made of letters, digits or underscores.
struct BadCase {
    const char* name;
    const char* document;
    const char* fragment;  // expected in the error message
};

// Combines the temporary content root and registered types of ContentTest with a BadCase per test.
class ContentErrorTest : public ContentTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ContentErrorTest, BadDocumentNamesFileAndField) {
    // Gives the "Cycle" case its second half: Bad spawns Other and Other spawns Bad again, so
    // loading either would come back to itself. The remaining cases do not refer to Other.
    Write("templates/Other.json", R"({"name": "Other", "components": [{"type": "TestUnit", "spawn": "templates/Bad"}]})");
    Write("templates/Bad.json", GetParam().document);
    try {
        Content::LoadTemplate("templates/Bad");
        FAIL() << "loading should fail";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().fragment), std::string::npos) << e.what();
        // Looks for the folder rather than for Bad.json, because the error may belong to a file
        // reached from it: "MissingTemplate" is reported against templates/Ghost.json.
        EXPECT_NE(std::string(e.what()).find("templates/"), std::string::npos) << e.what();
    }
}

// Fragments starting with a slash give the place in the document, with list entries counted from
// 0: "/components/0/row/hp" is the hp of the row of the first component. In the last case 1e999 is
// well-formed JSON but beyond the largest double, about 1.8e308, and it is refused while parsing,
// before the type of "power" is looked at.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrorTest,
    ::testing::Values(
        BadCase{"UnknownType", R"({"components": [{"type": "Nope"}]})", "/components/0/type: unknown component type 'Nope'"},
        BadCase{"UnknownField", R"({"components": [{"type": "TestUnit", "powr": 1}]})", "/components/0/powr: unknown field of TestUnit"},
        BadCase{"WrongType", R"({"components": [{"type": "TestUnit", "power": "high"}]})", "/components/0/power: expected a whole number"},
        BadCase{"NestedRecord", R"({"components": [{"type": "TestUnit", "row": {"hp": true}}]})", "/components/0/row/hp: expected a whole number"},
        BadCase{"BadEnum", R"({"components": [{"type": "TestUnit", "element": "Air"}]})", "unknown Element 'Air'"},
        BadCase{"MissingObject", R"({"components": [{"type": "TestUnit", "anchor": "Nowhere"}]})", "/components/0/anchor: no object at path 'Nowhere'"},
        BadCase{"MissingComponent", R"({"children": [{"name": "X"}], "components": [{"type": "TestPointer", "unit": "X"}]})", "object 'X' has no component"},
        BadCase{"MissingTemplate", R"({"components": [{"type": "TestUnit", "spawn": "templates/Ghost"}]})", "templates/Ghost.json: /: no such content file"},
        BadCase{"MissingAsset", R"({"components": [{"type": "TestUnit", "table": "tables/Ghost"}]})", "/components/0/table: asset 'tables/Ghost' does not load"},
        BadCase{"Cycle", R"({"components": [{"type": "TestUnit", "spawn": "templates/Other"}]})", "reference cycle"},
        BadCase{"UnknownKey", R"({"nmae": "x"})", "/nmae: unknown key of an object"},
        BadCase{"NotJson", R"({"name": )", "not valid JSON"},
        BadCase{"NumberPastDouble", R"({"components": [{"type": "TestUnit", "power": 1e999}]})", "not valid JSON"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Text fields with a rule: a file path that stays in the content folder, a
// plain name that can be part of a file name.
struct Named {
    std::string name;
    std::string file;
    std::vector<std::string> files;
};

// Rules are attached to a field at registration and checked while loading. For a list the rule
// applies to its entries, so the error carries the index, as in "/files/1".
TEST_F(ContentTest, TextRulesRefuseNamesAndPathsNamingTheFileAndField) {
    RegisterRecord<Named>("TestNamed")
        .Field("name", &Named::name, PlainName(8))
        .Field("file", &Named::file, ContentFilePath(true))
        .Field("files", &Named::files, ContentFilePath(false));
    struct Case {
        const char* document;
        const char* fragment;
    };
    // "abcdefghi" is one character over the limit of 8. In the backslash case the doubled
    // character is JSON's escape, so the loader sees a single backslash, and the fragment, an
    // ordinary C++ literal, also stands for a single one.
    const Case cases[] = {
        {R"({"name": "../../escaped"})", "/name: \"../../escaped\" is not a plain name"},
        {R"({"name": "abcdefghi"})", "/name: a name of 9 characters, more than the 8 allowed"},
        {R"({"name": ""})", "/name: an empty name"},
        {R"({"file": "../../outside.wav"})", "/file: \"../../outside.wav\" leaves the content folder"},
        {R"({"file": "/etc/passwd"})", "leaves the content folder"},
        {R"({"file": "sounds/../../x.wav"})", "leaves the content folder"},
        {R"({"files": ["sounds/a.wav", "sounds\\b.wav"]})", "/files/1: \"sounds\\b.wav\" leaves"},
        {R"({"files": [""]})", "/files/0: an empty path"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        // A new file name per case, Bad1, Bad2 and so on, so that no case can be answered by a
        // document loaded for an earlier one.
        const std::string file = "named/Bad" + std::to_string(++n);
        // Adding 1 skips the case's opening brace so the type can be put in front: {"name": ""} is
        // written as {"type": "TestNamed", "name": ""}.
        Write(file + ".json", std::string(R"({"type": "TestNamed", )") + (c.document + 1));
        try {
            Content::LoadAsset<Named>(file);
            // Records the failure without leaving the test, unlike FAIL(), so the remaining cases
            // still run.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(file + ".json: " ), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
    // Sits just inside the rules: "Sign_A-1" has exactly 8 characters, and "..wav.x" begins with
    // two dots but is an ordinary file name, not a step to the parent folder.
    Write("named/Good.json", R"({"type": "TestNamed", "name": "Sign_A-1", "file": "", "files": ["sounds/..wav.x"]})");
    EXPECT_EQ(Content::LoadAsset<Named>("named/Good")->name, "Sign_A-1");
}

// Documents are read recursively: one nested past the loader's limit fails
// to load, naming the file, rather than overflow the stack.
TEST_F(ContentTest, ADocumentNestedTooDeepFailsToLoadNamingTheFile) {
    // The brackets are balanced, so depth is what stops the load: 100000 levels against a limit of
    // 64.
    Write("templates/Deep.json", "{\"name\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    try {
        Content::LoadTemplate("templates/Deep");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("templates/Deep.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("nested more than 64 levels deep"), std::string::npos) << e.what();
    }
}

TEST_F(ContentTest, PathsMayNotLeaveTheContentFolder) {
    EXPECT_THROW(Content::LoadTemplate("../etc/passwd"), ContentError);
    EXPECT_THROW(Content::LoadTemplate("/etc/passwd"), ContentError);
}

TEST_F(ContentTest, ScenesFromTheBuildListResolveReferencesAcrossRoots) {
    Write("build.json", R"({"scenes": ["scenes/First", "scenes/Second"]})");
    // Holder comes before Units in the list, so its reference points at an object in a later root;
    // it can be resolved only once the objects of the whole scene exist.
    Write("scenes/First.json", R"({"objects": [
        {"name": "Holder", "components": [{"type": "TestPointer", "unit": "Units/U"}]},
        {"name": "Units", "children": [{"name": "U", "components": [{"type": "TestUnit"}]}]}]})");
    Write("scenes/Second.json", R"({"objects": [{"name": "Alone"}]})");
    Eng().Scenes().SetBuildList(Content::BuildList());
    ASSERT_EQ(Eng().Scenes().BuildCount(), 2);
    EXPECT_EQ(Eng().Scenes().BuildName(1), "Second");
    Scene& s = Eng().Scenes().LoadScene(0);
    auto* holder = s.FindRoot("Holder")->GetComponent<Pointer>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->unit.Get(), s.FindRoot("Units")->Find("U")->GetComponent<Unit>());
    auto op = Eng().Scenes().LoadSceneAsync(1);
    // Has to be cleared before a frame runs, or the scene could activate at once. While it is
    // false the load waits at progress 0.9 and is not done, however many frames pass; set to true,
    // the next frame activates the scene, which replaces First.
    op->allowActivation = false;
    Frames(3);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    op->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_NE(Eng().Scenes().ActiveScene().FindRoot("Alone"), nullptr);
    EXPECT_EQ(Eng().Scenes().FindScene("First"), nullptr);
}

// A module's registration may run more than once (each test binary and the
// game call theirs): the entry is replaced in place, with its fields once.
TEST_F(ContentTest, RegisteringAgainReplacesTheEntryInPlace) {
    Write("templates/U.json", R"({"components": [{"type": "TestUnit", "power": 4, "label": "kept"}]})");
    auto before = Content::LoadTemplate("templates/U");
    const TypeInfo* unit = TypeRegistry::Instance().Find("TestUnit");
    ASSERT_NE(unit, nullptr);
    // Kept as a number because unit points at the live entry: read after registering again, the
    // entry would be compared with itself. A count that grew would mean the fields had been
    // appended twice.
    const std::size_t fields = unit->fields.size();

    RegisterTestTypes();

    EXPECT_EQ(TypeRegistry::Instance().Find("TestUnit"), unit);
    EXPECT_EQ(unit->fields.size(), fields);
    // Makes the second load read the document again through the replaced entry, while before is a
    // template loaded through the earlier one. Both must still give working copies.
    Content::ClearCache();
    for (const auto& t : {before, Content::LoadTemplate("templates/U")}) {
        auto* u = t->Instantiate().GetComponent<Unit>();
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->power, 4);
        EXPECT_EQ(u->label, "kept");
    }
    // Another type under a registered name is a programming error, not a replacement.
    EXPECT_THROW(RegisterRecord<Row>("TestUnit"), std::logic_error);
}

// An entry with "template" starts from that template and then applies its own keys: Left gets a
// new name and position but keeps the power of 3 authored in Spark.
TEST_F(ContentTest, NestedTemplateInstanceTakesOverrides) {
    Write("templates/Spark.json", R"({"name": "Spark", "components": [{"type": "TestUnit", "power": 3}]})");
    Write("templates/Holder.json", R"({"name": "Holder", "children": [
        {"template": "templates/Spark", "name": "Left", "position": [-1, 0, 0]},
        {"template": "templates/Spark", "name": "Right", "components": [{"type": "TestBase"}]}]})");
    auto& h = Content::LoadTemplate("templates/Holder")->Instantiate();
    ASSERT_NE(h.Find("Left"), nullptr);
    EXPECT_EQ(h.Find("Left")->GetComponent<Unit>()->power, 3);
    EXPECT_EQ(h.Find("Left")->GetTransform().LocalPosition().x, -1);
    // Components listed on the instance are added to the template's, not put in their place. Unit
    // derives from Base, so the search finds Spark's TestUnit and the added TestBase, 2 in all.
    EXPECT_EQ(h.Find("Right")->GetComponents<Base>().size(), 2u);
}

}  // namespace
