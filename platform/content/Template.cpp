/*
 * Turns a parsed document into a detached object tree, then attaches it to a parent or to the
 * active scene. BuildObjectTree walks a JSON node recursively, starting from a fresh copy of
 * another template when the node names one, and BuildComponent makes each component through
 * TypeRegistry. A ReadContext goes along the walk, holding the current JSON path and the object
 * references queued so far. Build resolves those once the tree exists, and Instantiate attaches
 * only a finished tree, so a bad document attaches nothing.
 */
#include "platform/content/Template.h"

#include "platform/content/Content.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

namespace engine {

// Sets what only content loading may set on a component.
class ComponentFactory {
public:
    static void SetTypeName(Component& c, const std::string& name) { c._typeName = name; }
};

namespace {

const char* const kNodeKeys = "name, active, layer, hidden, position, rotation, scale, template, components, children";

// Makes a component from its registered type name and reads its fields. The type's frame flags go
// out through `flags`, since the caller holds only a Component pointer; they are written last, on
// success.
std::unique_ptr<Component> BuildComponent(const ContentJson& j, ReadContext& ctx, detail::FrameFlags& flags) {
    if (!j.is_object()) ctx.Fail("expected a component object, got " + content_detail::Describe(j));
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) ctx.Fail("a component needs a \"type\" string");
    const std::string type = typeIt->get<std::string>();
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    // Records and enums share the registry but have no makeComponent, so naming one here fails
    // like an unknown name.
    if (!info || !info->makeComponent) {
        auto s = ctx.Enter("type");
        ctx.Fail("unknown component type '" + type + "'");
    }
    std::unique_ptr<Component> c = info->makeComponent();
    ComponentFactory::SetTypeName(*c, info->name);
    if (auto en = j.find("enabled"); en != j.end()) {
        auto s = ctx.Enter("enabled");
        bool enabled = true;
        ReadValue(enabled, *en, ctx);
        c->SetEnabled(enabled);
    }
    // Field readers cast a void pointer straight to the registered type, so componentToSelf must
    // first turn the Component pointer into that type's address. The two reserved keys are handled
    // above and would otherwise fail as unknown fields.
    TypeRegistry::Instance().ReadFields(*info, info->componentToSelf(c.get()), j, ctx, {"type", "enabled"});
    flags = info->frameFlags;
    return c;
}

}  // namespace

std::unique_ptr<SceneObject> BuildObjectTree(const ContentJson& node, ReadContext& ctx) {
    if (!node.is_object()) ctx.Fail("expected an object tree, got " + content_detail::Describe(node));
    std::unique_ptr<SceneObject> obj;
    // The template is looked up before the loop because it supplies the object that the other keys
    // modify. Name, transform and flags given here replace the copy's own, while components and
    // children are added to those it already has.
    if (auto t = node.find("template"); t != node.end()) {
        auto s = ctx.Enter("template");
        TemplateRef ref;
        ReadValue(ref, *t, ctx);
        if (!ref) ctx.Fail("a template instance needs a template path");
        obj = ref->Build();
    } else {
        obj = std::make_unique<SceneObject>("Object");
    }
    Transform& tf = obj->GetTransform();
    // The JSON library iterates object keys in sorted order, not in authored order, so "children"
    // is handled before "components" and "name" after both.
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const ContentJson& v = it.value();
        auto s = ctx.Enter(key);
        if (key == "template") {
            continue;
        } else if (key == "name") {
            std::string name;
            ReadValue(name, v, ctx);
            obj->SetName(name);
        } else if (key == "active") {
            bool active = true;
            ReadValue(active, v, ctx);
            obj->SetActive(active);
        } else if (key == "layer") {
            std::string layer;
            ReadValue(layer, v, ctx);
            obj->SetLayer(layer);
        } else if (key == "hidden") {
            bool hidden = false;
            ReadValue(hidden, v, ctx);
            obj->SetHiddenInListing(hidden);
        } else if (key == "position") {
            Vec3 p;
            ReadValue(p, v, ctx);
            tf.SetLocalPosition(p);
        } else if (key == "rotation") {
            Vec3 e;
            ReadValue(e, v, ctx);
            tf.SetLocalEulerAngles(e);
        } else if (key == "scale") {
            Vec3 sc;
            // A single number scales uniformly: 2 gives (2, 2, 2).
            if (v.is_number())
                sc = Vec3::One() * v.get<float>();
            else
                ReadValue(sc, v, ctx);
            tf.SetLocalScale(sc);
        } else if (key == "components") {
            if (!v.is_array()) ctx.Fail("expected a list of components");
            for (std::size_t i = 0; i < v.size(); ++i) {
                auto si = ctx.Enter(i);
                detail::FrameFlags flags{};
                auto c = BuildComponent(v[i], ctx, flags);
                obj->AddComponent(std::move(c), flags.frame, flags.late, flags.fixed);
            }
        } else if (key == "children") {
            if (!v.is_array()) ctx.Fail("expected a list of child objects");
            for (std::size_t i = 0; i < v.size(); ++i) {
                auto si = ctx.Enter(i);
                obj->AddChild(BuildObjectTree(v[i], ctx));
            }
        } else {
            ctx.Fail(std::string("unknown key of an object (expected one of: ") + kNodeKeys + ")");
        }
    }
    return obj;
}

// `doc` must not be null, as it is read at once. With no name in the document,
// "templates/Monsters/Ember.json" gives "Ember.json" after the last slash, then "Ember" without
// its five-character extension.
Template::Template(std::string path, std::shared_ptr<const Document> doc) : _path(std::move(path)), _doc(std::move(doc)) {
    // The root's name, or else the file's base name.
    if (auto n = _doc->json.find("name"); n != _doc->json.end() && n->is_string()) _name = n->get<std::string>();
    if (_name.empty()) {
        auto slash = _path.find_last_of('/');
        _name = _path.substr(slash == std::string::npos ? 0 : slash + 1);
        if (_name.size() > 5 && _name.ends_with(".json")) _name.resize(_name.size() - 5);
    }
}

Template::~Template() = default;

// Each call reads the whole document again with its own context, so a nested template resolves its
// references within its own tree before the outer one continues.
std::unique_ptr<SceneObject> Template::Build() const {
    ReadContext ctx(_doc->file);
    auto root = BuildObjectTree(_doc->json, ctx);
    // Without this the root would keep the default "Object", or the name of the template it is
    // itself based on.
    if (!_doc->json.contains("name")) root->SetName(_name);
    // Roots must be set before resolving, which fails without them. Passing false makes paths
    // relative to this one root, with "." meaning the root itself.
    ctx.SetRoots({root.get()}, false);
    ctx.ResolveDeferred();
    return root;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    auto tree = Build();
    if (parent) return parent->AddChild(std::move(tree));
    return Engine::Current().Scenes().ActiveScene().AddRoot(std::move(tree));
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    auto tree = Build();
    Transform& tf = tree->GetTransform();
    if (parent) {
        // World placement becomes local to the parent: under an unrotated, unscaled parent at (10,
        // 0, 0), world (12, 0, 0) becomes (2, 0, 0). It is set before attaching, so the copy
        // enters the scene already in place. The authored scale is kept.
        tf.SetLocalPosition(parent->GetTransform().InverseTransformPoint(position));
        tf.SetLocalRotation(parent->GetTransform().Rotation().Inverse() * rotation);
        return parent->AddChild(std::move(tree));
    }
    tf.SetLocalPosition(position);
    tf.SetLocalRotation(rotation);
    return Engine::Current().Scenes().ActiveScene().AddRoot(std::move(tree));
}

const std::string& TemplateRef::Path() const {
    // Static, so the returned reference stays valid for an unset TemplateRef.
    static const std::string empty;
    return _template ? _template->Path() : empty;
}

}  // namespace engine
