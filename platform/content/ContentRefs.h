#pragma once
// Field types that point at other content by path. Light on purpose: game
// headers hold these as members without seeing the JSON library.
#include <memory>
#include <string>

namespace engine {

class Template;
class SceneObject;
struct Vec3;

// Another template, by content path ("templates/Monsters/Ember"). Loaded and
// checked when the document that names it loads; empty when unset.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::shared_ptr<const Template> t) : _template(std::move(t)) {}
    const Template* Get() const { return _template.get(); }
    const Template* operator->() const { return _template.get(); }
    explicit operator bool() const { return _template != nullptr; }
    bool operator==(const TemplateRef& o) const { return _template == o._template; }
    const std::string& Path() const;
    std::shared_ptr<const Template> Shared() const { return _template; }

private:
    std::shared_ptr<const Template> _template;
};

// A shared asset document (a level table, a catalog, settings), loaded once
// per path: every field naming the same path holds the same object. An
// asset written inline in a document is that field's own.
template <class T>
using AssetRef = std::shared_ptr<T>;

}  // namespace engine
