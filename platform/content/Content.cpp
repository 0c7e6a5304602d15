/*
 * Turns authored JSON documents into templates, shared records and scenes. Each load normalizes
 * its path, reads and parses the file in ReadDocument, and lets a ReadContext carry the position
 * for error messages while fields and object trees are built. Templates and assets go into one
 * process-wide cache, but not before their checks have passed, so a failed load leaves no entry
 * behind. Loads nest, since a field may name another document; a shared stack of the files in
 * progress turns a circular reference into an error instead of endless recursion.
 */
#include "platform/content/Content.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/content/ContentDocument.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Log.h"
#include "platform/io/Json.h"
#include "platform/io/Storage.h"

namespace engine {

namespace {

// Both maps are keyed by the normalized file name, so "a/b" and "a/b.json" share one entry.
struct Cache {
    std::map<std::string, std::shared_ptr<const Template>> templates;
    struct Asset {
        // The value is held as void, so this records the type it was built as; LoadAssetUntyped
        // compares it before handing the pointer out for a cast.
        std::type_index type;
        std::shared_ptr<void> value;
    };
    std::map<std::string, Asset> assets;
    std::vector<std::string> loading;  // documents being loaded, for cycle errors
};

Cache& State() {
    static Cache c;
    return c;
}

// Marks a document as being loaded for the lifetime of the guard.
class LoadingGuard {
public:
    explicit LoadingGuard(const std::string& file) {
        auto& l = State().loading;
        for (auto& f : l)
            if (f == file) {
                // With a.json loading b.json, which names a.json again, the message reads "a.json
                // -> b.json -> a.json". Throwing here comes before the push, and a constructor
                // that throws gets no destructor call, so the stack stays balanced.
                std::string chain;
                for (auto& g : l) chain += g + " -> ";
                throw ContentError(file, "", "reference cycle: " + chain + file);
            }
        l.push_back(file);
    }
    // Popping the last entry is right because guards are locals of nested calls and end in reverse
    // order.
    ~LoadingGuard() { State().loading.pop_back(); }
};

std::shared_ptr<Template::Document> ReadDocument(const std::string& file) {
    std::string full = Content::Root() + "/" + file;
    std::ifstream in(full, std::ios::binary);
    if (!in) throw ContentError(file, "", "no such content file (looked in " + Content::Root() + ")");
    std::stringstream ss;
    ss << in.rdbuf();
    auto doc = std::make_shared<Template::Document>();
    doc->file = file;
    const std::string text = ss.str();
    try {
        // Must come before the parse: the limits keep an oversized or very deeply nested text from
        // reaching code that reads it recursively.
        CheckJsonLimits(text, file, {Content::MaxDocumentBytes, Content::MaxDocumentDepth});
    } catch (const JsonError& e) {
        throw ContentError(file, "", std::string("too large to load: ") + e.what());
    }
    try {
        doc->json = ContentJson::parse(text);
    } catch (const ContentJson::exception& e) {
        // Syntax errors, and numbers too large for a double (out_of_range).
        throw ContentError(file, "", std::string("not valid JSON: ") + ShortQuote(e.what()));
    }
    return doc;
}

}  // namespace

std::string Content::Root() { return Storage::ContentRoot(); }

void Content::SetRoot(std::string root) {
    Storage::SetContentRoot(root);
    ClearCache();
}

// Objects already handed out live on through their shared pointers; a later load of the same path
// builds a new object, distinct from the old one.
void Content::ClearCache() {
    State().templates.clear();
    State().assets.clear();
}

std::string Content::Normalize(const std::string& path) {
    if (path.empty()) throw ContentError("", "", "empty content path");
    // The test for ".." is on the text, so a name such as "a..b" is refused too.
    if (path.front() == '/' || path.find('\\') != std::string::npos || path.find("..") != std::string::npos)
        throw ContentError(path, "", "content paths are relative to the content folder and may not leave it");
    return path.ends_with(".json") ? path : path + ".json";
}

std::shared_ptr<const Template> Content::LoadTemplate(const std::string& path) {
    std::string file = Normalize(path);
    auto& s = State();
    // The cache is asked before the guard is set. A template still being built is not cached yet,
    // so a reference back to it misses here and is caught by the guard.
    if (auto it = s.templates.find(file); it != s.templates.end()) return it->second;
    LoadingGuard guard(file);
    auto doc = ReadDocument(file);
    // Drops the five characters of ".json", which Normalize guarantees: "templates/Ember.json"
    // becomes "templates/Ember".
    std::string logical = file.substr(0, file.size() - 5);
    auto t = std::make_shared<Template>(logical, doc);
    t->Build();  // builds once, detached, to check every field and reference
    s.templates[file] = t;
    return t;
}

std::shared_ptr<void> Content::LoadAssetUntyped(const std::string& path, std::type_index type) {
    std::string file = Normalize(path);
    auto& s = State();
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    if (auto it = s.assets.find(file); it != s.assets.end()) {
        // LoadAsset casts the void pointer to the requested type without a check of its own, so a
        // path cached as one type must not be returned as another.
        if (it->second.type != type)
            throw ContentError(file, "", "asset was loaded as another type before");
        return it->second.value;
    }
    if (!info || !info->makeRecord) throw ContentError(file, "", "the requested asset type is not registered");
    LoadingGuard guard(file);
    auto doc = ReadDocument(file);
    ReadContext ctx(file);
    if (!doc->json.is_object()) ctx.Fail("expected an object, got " + content_detail::Describe(doc->json));
    // The "type" key may be left out; when present it must match the registered name of the
    // requested type.
    if (auto t = doc->json.find("type"); t != doc->json.end()) {
        auto sc = ctx.Enter("type");
        if (!t->is_string() || t->get<std::string>() != info->name)
            ctx.Fail("this document is a " + (t->is_string() ? t->get<std::string>() : std::string("?")) +
                     ", but a " + info->name + " is needed here");
    }
    std::shared_ptr<void> value = info->makeRecord();
    TypeRegistry::Instance().ReadFields(*info, value.get(), doc->json, ctx, {"type"});
    ctx.ResolveDeferred();
    s.assets.emplace(file, Cache::Asset{type, value});
    return value;
}

void Content::LoadSceneInto(Scene& scene, const std::string& path) {
    std::string file = Normalize(path);
    LoadingGuard guard(file);
    auto doc = ReadDocument(file);
    ReadContext ctx(file);
    if (!doc->json.is_object()) ctx.Fail("expected a scene object with \"objects\"");
    for (auto it = doc->json.begin(); it != doc->json.end(); ++it)
        if (it.key() != "objects") {
            auto sc = ctx.Enter(it.key());
            ctx.Fail("unknown key of a scene (expected: objects)");
        }
    // The trees are built outside the scene and handed over in the last step, so a document that
    // fails halfway leaves the scene unchanged.
    std::vector<std::unique_ptr<SceneObject>> roots;
    if (auto objects = doc->json.find("objects"); objects != doc->json.end()) {
        auto sc = ctx.Enter("objects");
        if (!objects->is_array()) ctx.Fail("expected a list of object trees");
        for (std::size_t i = 0; i < objects->size(); ++i) {
            auto si = ctx.Enter(i);
            roots.push_back(BuildObjectTree((*objects)[i], ctx));
        }
    }
    std::vector<SceneObject*> rootPtrs;
    for (auto& r : roots) rootPtrs.push_back(r.get());
    // References wait until every root exists, because an object may name one in a tree further
    // down the list.
    ctx.SetRoots(rootPtrs, true);
    ctx.ResolveDeferred();
    scene.AddRoots(std::move(roots));
}

std::vector<SceneBuildEntry> Content::BuildList(const std::string& path) {
    std::string file = Normalize(path);
    auto doc = ReadDocument(file);
    ReadContext ctx(file);
    auto scenes = doc->json.find("scenes");
    if (!doc->json.is_object() || scenes == doc->json.end()) ctx.Fail("expected {\"scenes\": [...]}");
    auto sc = ctx.Enter("scenes");
    std::vector<std::string> paths;
    ReadValue(paths, *scenes, ctx);
    std::vector<SceneBuildEntry> out;
    for (auto& p : paths) {
        // Called for its check alone: a bad path fails while the list is read rather than when the
        // scene is opened. The scene file itself is not opened here.
        Normalize(p);
        auto slash = p.find_last_of('/');
        // "scenes/Game" has its slash at index 6, so the name starts at 7 and is "Game"; a path
        // without a slash is used whole.
        std::string name = p.substr(slash == std::string::npos ? 0 : slash + 1);
        if (name.ends_with(".json")) name.resize(name.size() - 5);
        // The path is captured by value because the loader runs after this loop's strings are
        // gone.
        out.push_back({name, [p](Scene& scene) { Content::LoadSceneInto(scene, p); }});
    }
    return out;
}

void Content::Validate(const std::string& path) {
    std::string file = Normalize(path);
    auto doc = ReadDocument(file);
    if (doc->json.is_object() && doc->json.contains("objects")) {
        // Built detached and dropped: no lifecycle runs.
        ReadContext ctx(file);
        auto objects = doc->json["objects"];
        std::vector<std::unique_ptr<SceneObject>> roots;
        std::vector<SceneObject*> ptrs;
        auto sc = ctx.Enter("objects");
        for (std::size_t i = 0; i < objects.size(); ++i) {
            auto si = ctx.Enter(i);
            roots.push_back(BuildObjectTree(objects[i], ctx));
            ptrs.push_back(roots.back().get());
        }
        ctx.SetRoots(ptrs, true);
        ctx.ResolveDeferred();
        return;
    }
    // A document without "objects" is checked as a single template, and the built tree is dropped
    // at once.
    Template(file.substr(0, file.size() - 5), doc).Build();
}

namespace content_detail {

TemplateRef LoadTemplateForField(const std::string& path, ReadContext& ctx) {
    try {
        return TemplateRef(Content::LoadTemplate(path));
    } catch (const ContentError& e) {
        // An error that already names the document being read, as when a template refers to
        // itself, passes through unchanged; others are wrapped so that the message also shows
        // which field led to the failing file.
        if (e.File() == ctx.File()) throw;
        ctx.Fail("template '" + path + "' does not load: " + e.what());
    }
}

std::shared_ptr<void> LoadAssetForField(const std::string& path, std::type_index type, ReadContext& ctx) {
    try {
        return Content::LoadAssetUntyped(path, type);
    } catch (const ContentError& e) {
        ctx.Fail("asset '" + path + "' does not load: " + e.what());
    }
}

}  // namespace content_detail

}  // namespace engine
