/*
 * Fills registered C++ objects from JSON and answers questions about registered types by name, by
 * type and through their bases. ReadFields gathers a type's fields together with those of its
 * bases, each bound to the sub-object it writes into, then passes each unreserved member to the
 * reader of that name. Object references can't be looked up while the tree is being built, so
 * readers queue them with Defer, and ResolveDeferred settles them after SetRoots has supplied the
 * finished tree. Errors carry the JSON path that nested Scope objects maintain.
 */
#include "platform/content/TypeRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/core/Log.h"

namespace engine {

// ------------------------------------------------------------ ReadContext

std::string ReadContext::JsonPath() const {
    // Segments "levels", "0", "maxHP" give "/levels/0/maxHP"; at the document's root the result is
    // empty.
    std::string out;
    for (auto& seg : _path) out += "/" + seg;
    return out;
}

void ReadContext::Defer(const std::string& path, std::function<void(SceneObject*)> resolve) {
    // The current path is copied because the scopes that built it will have been popped by the
    // time the reference is resolved.
    _pending.push_back({path, _path, std::move(resolve)});
}

SceneObject* ReadContext::FindPath(const std::string& path) const {
    if (_roots.empty()) return nullptr;
    if (!_rootsAreNamed) {
        if (path == ".") return _roots.front();
        return _roots.front()->Find(path);
    }
    // "Hud/Bar/Fill" splits into the root "Hud" and the rest "Bar/Fill"; "Hud" alone means the
    // root itself. The first root with a matching name decides, even if the rest is not found
    // below it.
    std::string first = path.substr(0, path.find('/'));
    std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
    for (SceneObject* r : _roots)
        if (r->Name() == first) return rest.empty() ? r : r->Find(rest);
    return nullptr;
}

void ReadContext::ResolveDeferred() {
    // The queue is moved out first, so a resolve callback that defers again can't disturb this
    // loop; its entry waits for the next call.
    auto pending = std::move(_pending);
    _pending.clear();
    auto saved = _path;
    for (auto& p : pending) {
        _path = p.jsonPath;
        // Checked per entry, so a document without object references passes even when no roots
        // were set.
        if (_roots.empty()) Fail("object references are only possible inside templates and scenes");
        SceneObject* target = FindPath(p.path);
        if (!target) Fail("no object at path '" + p.path + "' in this document");
        p.resolve(target);
    }
    _path = saved;
}

// ----------------------------------------------------------- TypeRegistry

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    for (auto& t : _types) {
        // Name and type must match together to count as the same entry. It is then overwritten in
        // place, dropping its old fields and operations for the caller to add anew, while
        // references to the TypeInfo stay valid.
        if (t->name == info.name || t->type == info.type) {
            if (t->type != info.type || t->name != info.name)
                throw std::logic_error("content type '" + info.name + "' is registered twice");
            *t = std::move(info);
            return *t;
        }
    }
    _types.push_back(std::make_unique<TypeInfo>(std::move(info)));
    return *_types.back();
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    for (auto& t : _types)
        if (t->name == name) return t.get();
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    for (auto& t : _types)
        if (t->type == type) return t.get();
    return nullptr;
}

void TypeRegistry::CollectFields(const TypeInfo& info, void* object, std::vector<BoundField>& out) {
    // Bases go first so that the derived type's fields can replace theirs. toBase shifts the
    // pointer to the base sub-object, which need not share the derived object's address. A base
    // that isn't registered adds nothing.
    for (auto& base : info.bases)
        if (const TypeInfo* b = Find(base.type)) CollectFields(*b, base.toBase(object), out);
    for (auto& f : info.fields) {
        // A field of a derived type hides a base field of the same name.
        std::erase_if(out, [&](const BoundField& bf) { return bf.field->name == f.name; });
        out.push_back({&f, object});
    }
}

std::vector<std::string> TypeRegistry::FieldNames(const TypeInfo& info) {
    std::vector<BoundField> fields;
    // A null object is enough here: the casts keep it null and no reader is called.
    CollectFields(info, nullptr, fields);
    std::vector<std::string> names;
    for (auto& f : fields) names.push_back(f.field->name);
    return names;
}

void TypeRegistry::ReadFields(const TypeInfo& info, void* object, const ContentJson& json, ReadContext& ctx,
                              const std::vector<std::string>& reservedKeys) {
    std::vector<BoundField> fields;
    CollectFields(info, object, fields);
    // The loop follows the document's members, so a field the document leaves out keeps the value
    // the object already had.
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(reservedKeys.begin(), reservedKeys.end(), key) != reservedKeys.end()) continue;
        auto scope = ctx.Enter(key);
        auto found = std::find_if(fields.begin(), fields.end(), [&](const BoundField& f) { return f.field->name == key; });
        if (found == fields.end()) {
            std::string known;
            for (auto& f : fields) known += (known.empty() ? "" : ", ") + f.field->name;
            ctx.Fail("unknown field of " + info.name + (known.empty() ? " (it has no fields)" : " (known: " + known + ")"));
        }
        found->field->read(found->object, it.value(), ctx);
    }
}

TypeRegistry::BoundOperation TypeRegistry::FindOperation(const TypeInfo& info, const std::string& name) {
    // The type's own operations are searched before its bases, so a derived operation hides a base
    // one of the same name.
    for (const OperationInfo& o : info.operations)
        if (o.name == name) return {&o, {}};
    for (const TypeInfo::Base& b : info.bases) {
        const TypeInfo* base = Find(b.type);
        if (!base) continue;
        BoundOperation found = FindOperation(*base, name);
        if (!found.info) continue;
        auto toBase = b.toBase;
        auto further = found.toBase;
        // Conversions chain outward as the recursion returns. For C inheriting B inheriting A, an
        // operation of A comes back from B with B to A, and C puts C to B in front of it.
        found.toBase = [toBase, further](void* p) { return further ? further(toBase(p)) : toBase(p); };
        return found;
    }
    return {};
}

std::vector<std::string> TypeRegistry::OperationNames(const TypeInfo& info) {
    std::vector<std::string> names;
    for (const OperationInfo& o : info.operations) names.push_back(o.name);
    for (const TypeInfo::Base& b : info.bases)
        if (const TypeInfo* base = Find(b.type))
            for (const std::string& n : OperationNames(*base)) names.push_back(n);
    return names;
}

void* TypeRegistry::AsBase(const TypeInfo& info, void* object, std::type_index base) {
    for (const TypeInfo::Base& b : info.bases) {
        void* converted = b.toBase(object);
        // Compared before the registry lookup, so a direct base is found even if it was never
        // registered itself; only going further up needs its entry.
        if (b.type == base) return converted;
        if (const TypeInfo* next = Find(b.type))
            if (void* further = AsBase(*next, converted, base)) return further;
    }
    return nullptr;
}

// ----------------------------------------------------------------- codecs

namespace content_detail {
std::string Describe(const ContentJson& j) {
    switch (j.type()) {
        case ContentJson::value_t::null: return "null";
        case ContentJson::value_t::boolean: return "true/false";
        case ContentJson::value_t::string: return "a string";
        case ContentJson::value_t::number_float: return "a number with a fraction";
        case ContentJson::value_t::number_integer:
        case ContentJson::value_t::number_unsigned: return "a number";
        case ContentJson::value_t::array: return "a list";
        case ContentJson::value_t::object: return "an object";
        default: return "something else";
    }
}
}  // namespace content_detail

void FieldCodec<Color>::Read(Color& out, const ContentJson& j, ReadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                  std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!ok) ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
        // Pair i starts at character 1 + 2 * i: "#ff8000" gives 255, 128 and 0, with alpha 255 as
        // no fourth pair is present.
        auto byte = [&](int i) { return static_cast<int>(std::strtol(s.substr(1 + 2 * i, 2).c_str(), nullptr, 16)); };
        out = Color::FromBytes(byte(0), byte(1), byte(2), s.size() == 9 ? byte(3) : 255);
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // The last 1 remains as alpha when the list has only three numbers.
        float v[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto sc = ctx.Enter(i);
            v[i] = content_detail::Number(j[i], ctx);
        }
        out = {v[0], v[1], v[2], v[3]};
        return;
    }
    ctx.Fail("expected a colour \"#rrggbb\" or [r, g, b, a], got " + content_detail::Describe(j));
}

double ClampToRange(double value, const FieldRange& range, const ContentJson& json, const ReadContext& ctx) {
    const double clamped = std::clamp(value, range.min, range.max);
    if (clamped != value) {
        std::ostringstream bound;
        bound << clamped;
        Log::Warning(ctx.File() + ": " + ctx.JsonPath() + ": " + json.dump() + " is clamped to " +
                     bound.str() + " (" + range.Describe() + ")");
    }
    return clamped;
}

std::string FieldRange::Describe() const {
    auto number = [](double v) {
        // A stream prints 0.5 where std::to_string would print 0.500000.
        std::ostringstream out;
        out << v;
        return out.str();
    };
    // An infinite bound counts as absent: AtLeast(1) reads "must be at least 1", Between(0, 1)
    // "must be from 0 to 1".
    const bool low = std::isfinite(min), high = std::isfinite(max);
    if (low && high) return "must be from " + number(min) + " to " + number(max);
    if (low) return std::string(minExclusive ? "must be above " : "must be at least ") + number(min);
    if (high) return "must be at most " + number(max);
    return "any number";
}

}  // namespace engine
