#pragma once
// Authored fields, declared once per type.
//
// A component, record or asset type lists its authored fields in a
// registration function in its own .cpp file:
//
//     void RegisterZanMonsterTypes() {
//         engine::RegisterComponent<ZanMonster>("ZanMonster")
//             .Field("_showAttackLogs", &ZanMonster::_showAttackLogs)
//             .Field("levels", &ZanMonster::levels);
//         engine::RegisterRecord<LevelDetails>("LevelDetails").Field("maxHP", &LevelDetails::maxHP);
//     }
//
// Each module gathers its files' functions in one call, Register<Module>Types()
// declared in <module>/<Module>Types.h; the program (or a test) calls the
// modules it needs before loading content. Nothing registers itself: a type
// that content names but no call registered fails to load as an unknown
// type. Registering again replaces the same entries, so calling a module's
// registration twice is harmless.
//
// From then on documents load, validate and instantiate that type with no
// hand-written parser. Field types: bool, integers, float, double,
// std::string, Vec2, Vec3, Quat (Euler degrees), Color ("#rrggbb[aa]" or
// [r, g, b, a]), registered enums (by name), registered records,
// std::vector, std::map<std::string, T>, std::optional, Ref<SceneObject> and
// Ref<SomeComponent> (object path inside the document), TemplateRef (content
// path) and AssetRef<T> (content path of a shared asset, or an inline object).
//
// A type may also expose operations by name, for content to call (an
// authored hook's "call" action, AuthoredHook.h): a member function taking
// nothing, a bool, an int, a float or a text,
//     engine::RegisterComponent<Selectable>("Button").Operation("SetInteractable", &Selectable::SetInteractable);
// Like fields, operations of a type registered as a base (Inherit) count too.
//
// This header includes the JSON library: include it only from .cpp files.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

using ContentJson = nlohmann::json;

// State of one document being read: where we are (for error messages) and
// the object references to resolve once the whole tree exists.
class ReadContext {
public:
    explicit ReadContext(std::string file) : _file(std::move(file)) {}

    const std::string& File() const { return _file; }
    std::string JsonPath() const;
    [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(_file, JsonPath(), problem); }

    // Scoped path segment: `auto scope = ctx.Enter("components"); ...`
    class Scope {
    public:
        Scope(ReadContext& c, std::string seg) : _c(c) { _c._path.push_back(std::move(seg)); }
        ~Scope() { _c._path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& _c;
    };
    Scope Enter(std::string segment) { return Scope(*this, std::move(segment)); }
    Scope Enter(std::size_t index) { return Scope(*this, std::to_string(index)); }

    // Object paths are resolved against these once the tree is built.
    void SetRoots(std::vector<SceneObject*> roots, bool rootsAreNamed) {
        _roots = std::move(roots);
        _rootsAreNamed = rootsAreNamed;
    }
    // Queues `resolve(object)` for the object at `path`; an unknown path fails
    // with this field's JSON path.
    void Defer(const std::string& path, std::function<void(SceneObject*)> resolve);
    void ResolveDeferred();

private:
    struct Pending {
        std::string path;
        std::vector<std::string> jsonPath;
        std::function<void(SceneObject*)> resolve;
    };
    SceneObject* FindPath(const std::string& path) const;

    std::string _file;
    std::vector<std::string> _path;
    std::vector<SceneObject*> _roots;
    bool _rootsAreNamed = false;  // scenes: the first segment names a root
    std::vector<Pending> _pending;
};

struct FieldInfo {
    std::string name;
    std::function<void(void* object, const ContentJson& value, ReadContext& ctx)> read;
};

// What content hands an operation; the member its kind takes is set.
struct OperationArgument {
    bool flag = false;
    long long whole = 0;
    double number = 0;
    std::string text;
};

struct OperationInfo {
    enum class Arg { None, Bool, Whole, Number, Text };
    std::string name;
    Arg arg = Arg::None;
    std::function<void(void* object, const OperationArgument&)> call;  // `object`: the registered type
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    struct Base {
        std::type_index type;
        void* (*toBase)(void*);  // this type's object -> the base sub-object
    };
    std::vector<Base> bases;  // types whose fields this one inherits
    // Components only.
    std::function<std::unique_ptr<Component>()> makeComponent;
    void* (*componentToSelf)(Component*) = nullptr;  // Component* -> this type's object
    detail::FrameFlags frameFlags{false, false, false};
    // Records and assets: a default-constructed instance.
    std::function<std::shared_ptr<void>()> makeRecord;
    // Enums: names and values.
    std::vector<std::pair<std::string, long long>> enumValues;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    const TypeInfo* Find(const std::string& name);
    const TypeInfo* Find(std::type_index type);
    TypeInfo& Add(TypeInfo info);
    // Reads the members of `json` into `object` (a pointer to the registered
    // type itself); a member that is no field of the type or its bases, and
    // not reserved, is an error.
    void ReadFields(const TypeInfo& info, void* object, const ContentJson& json, ReadContext& ctx,
                    const std::vector<std::string>& reservedKeys = {});

    std::vector<std::string> FieldNames(const TypeInfo& info);

    // An operation of the type or of a registered base, with the conversion
    // from a pointer to the type to the one the operation takes (null: none
    // needed); info null when there is none of that name.
    struct BoundOperation {
        const OperationInfo* info = nullptr;
        std::function<void*(void*)> toBase;
    };
    BoundOperation FindOperation(const TypeInfo& info, const std::string& name);
    std::vector<std::string> OperationNames(const TypeInfo& info);
    // `object` (of type `info`) as its registered base `base`, or null when
    // `base` is none of its bases.
    void* AsBase(const TypeInfo& info, void* object, std::type_index base);

private:
    struct BoundField {
        const FieldInfo* field;
        void* object;
    };
    void CollectFields(const TypeInfo& info, void* object, std::vector<BoundField>& out);
    std::vector<std::unique_ptr<TypeInfo>> _types;
};

template <class T>
struct FieldCodec;

template <class T>
void ReadValue(T& out, const ContentJson& json, ReadContext& ctx) {
    FieldCodec<T>::Read(out, json, ctx);
}

// The allowed values of a numeric field; a value outside fails to load with
// an error naming the file and the field.
struct FieldRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool minExclusive = false;

    bool Contains(double v) const { return (minExclusive ? v > min : v >= min) && v <= max; }
    std::string Describe() const;
    static FieldRange AtLeast(double min) { return {min, std::numeric_limits<double>::infinity(), false}; }
    static FieldRange Above(double min) { return {min, std::numeric_limits<double>::infinity(), true}; }
    static FieldRange Between(double min, double max) { return {min, max, false}; }
};

// `value` moved into `range` (an exclusive bound counts as inclusive here),
// with a warning naming the file and the field when it had to move.
double ClampToRange(double value, const FieldRange& range, const ContentJson& json, const ReadContext& ctx);

// Builder returned by the Register* calls.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    // A numeric field whose value must lie in `range`.
    template <class F, class C>
    TypeBuilder& Field(const std::string& name, F C::*member, FieldRange range) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type or a base");
        static_assert(std::is_arithmetic_v<F> && !std::is_same_v<F, bool>, "ranges are for numeric fields");
        _info.fields.push_back({name, [member, range](void* obj, const ContentJson& j, ReadContext& ctx) {
                                    T* t = static_cast<T*>(obj);
                                    F value{};
                                    ReadValue(value, j, ctx);
                                    if (!range.Contains(static_cast<double>(value)))
                                        ctx.Fail(j.dump() + " is out of range: " + range.Describe());
                                    static_cast<C*>(t)->*member = value;
                                }});
        return *this;
    }

    // A numeric field whose value the design clamps into `range` rather than
    // refuses: a value outside loads as the nearest bound, with a warning
    // naming the file and the field.
    template <class F, class C>
    TypeBuilder& ClampedField(const std::string& name, F C::*member, FieldRange range) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type or a base");
        static_assert(std::is_floating_point_v<F>, "clamping is for fractional fields");
        _info.fields.push_back({name, [member, range](void* obj, const ContentJson& j, ReadContext& ctx) {
                                    T* t = static_cast<T*>(obj);
                                    F value{};
                                    ReadValue(value, j, ctx);
                                    static_cast<C*>(t)->*member =
                                        static_cast<F>(ClampToRange(static_cast<double>(value), range, j, ctx));
                                }});
        return *this;
    }

    template <class F, class C>
    TypeBuilder& Field(const std::string& name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type or a base");
        _info.fields.push_back({name, [member](void* obj, const ContentJson& j, ReadContext& ctx) {
                                    T* t = static_cast<T*>(obj);
                                    ReadValue(static_cast<C*>(t)->*member, j, ctx);
                                }});
        return *this;
    }
    // A field read by hand (for shapes no codec covers).
    TypeBuilder& Custom(const std::string& name, std::function<void(T&, const ContentJson&, ReadContext&)> read) {
        _info.fields.push_back({name, [read](void* obj, const ContentJson& j, ReadContext& ctx) {
                                    read(*static_cast<T*>(obj), j, ctx);
                                }});
        return *this;
    }
    // Operations content may call by name (see the top of this file).
    template <class C>
    TypeBuilder& Operation(const std::string& name, void (C::*method)()) {
        return AddOperation<C>(name, OperationInfo::Arg::None,
                               [method](C& c, const OperationArgument&) { (c.*method)(); });
    }
    template <class C>
    TypeBuilder& Operation(const std::string& name, void (C::*method)(bool)) {
        return AddOperation<C>(name, OperationInfo::Arg::Bool,
                               [method](C& c, const OperationArgument& a) { (c.*method)(a.flag); });
    }
    template <class C>
    TypeBuilder& Operation(const std::string& name, void (C::*method)(int)) {
        return AddOperation<C>(name, OperationInfo::Arg::Whole,
                               [method](C& c, const OperationArgument& a) { (c.*method)(static_cast<int>(a.whole)); });
    }
    template <class C>
    TypeBuilder& Operation(const std::string& name, void (C::*method)(float)) {
        return AddOperation<C>(name, OperationInfo::Arg::Number,
                               [method](C& c, const OperationArgument& a) { (c.*method)(static_cast<float>(a.number)); });
    }
    template <class C>
    TypeBuilder& Operation(const std::string& name, void (C::*method)(const std::string&)) {
        return AddOperation<C>(name, OperationInfo::Arg::Text,
                               [method](C& c, const OperationArgument& a) { (c.*method)(a.text); });
    }

    // Inherits the authored fields of a registered base type.
    template <class Base>
    TypeBuilder& Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        _info.bases.push_back({typeid(Base), [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); }});
        return *this;
    }

private:
    template <class C>
    TypeBuilder& AddOperation(const std::string& name, OperationInfo::Arg arg,
                              std::function<void(C&, const OperationArgument&)> call) {
        static_assert(std::is_base_of_v<C, T>, "the operation must belong to the registered type or a base");
        std::erase_if(_info.operations, [&](const OperationInfo& o) { return o.name == name; });
        _info.operations.push_back({name, arg, [call](void* obj, const OperationArgument& a) {
                                        call(*static_cast<C*>(static_cast<T*>(obj)), a);
                                    }});
        return *this;
    }

    TypeInfo& _info;
};

template <class T>
TypeBuilder<T> RegisterComponent(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.makeComponent = [] { return std::unique_ptr<Component>(new T()); };
    info.componentToSelf = [](Component* c) -> void* { return static_cast<T*>(c); };
    info.frameFlags = detail::FrameFlagsOf<T>();
    return TypeBuilder<T>(TypeRegistry::Instance().Add(std::move(info)));
}

template <class T>
TypeBuilder<T> RegisterRecord(const std::string& name) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.makeRecord = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    return TypeBuilder<T>(TypeRegistry::Instance().Add(std::move(info)));
}

template <class E>
void RegisterEnum(const std::string& name, std::vector<std::pair<std::string, E>> values) {
    static_assert(std::is_enum_v<E>);
    TypeInfo info;
    info.name = name;
    info.type = typeid(E);
    for (auto& [n, v] : values) info.enumValues.emplace_back(n, static_cast<long long>(v));
    TypeRegistry::Instance().Add(std::move(info));
}

// Loading of other documents, provided by Content (see Content.h).
namespace content_detail {
TemplateRef LoadTemplateForField(const std::string& path, ReadContext& ctx);
std::shared_ptr<void> LoadAssetForField(const std::string& path, std::type_index type, ReadContext& ctx);
std::string Describe(const ContentJson& j);
}  // namespace content_detail

// ------------------------------------------------------------------ codecs

template <class T>
struct FieldCodec {
    static void Read(T& out, const ContentJson& j, ReadContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) ctx.Fail("expected true or false, got " + content_detail::Describe(j));
            out = j.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) ctx.Fail("expected a whole number, got " + content_detail::Describe(j));
            // Past the field's range the value would wrap (a cost turning negative).
            const bool fits = j.is_number_unsigned()
                                  ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                                  : std::in_range<T>(j.get<std::int64_t>());
            if (!fits)
                ctx.Fail("whole number " + j.dump() + " is out of range (" + std::to_string(std::numeric_limits<T>::min()) +
                         " to " + std::to_string(std::numeric_limits<T>::max()) + ")");
            out = j.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) ctx.Fail("expected a number, got " + content_detail::Describe(j));
            out = j.get<T>();
            if (!std::isfinite(out)) ctx.Fail("number " + j.dump() + " is too large to be held");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) ctx.Fail("expected a string, got " + content_detail::Describe(j));
            out = j.get<std::string>();
        } else if constexpr (std::is_enum_v<T>) {
            const TypeInfo* info = TypeRegistry::Instance().Find(typeid(T));
            if (!info) ctx.Fail("enumeration type is not registered");
            if (j.is_number_integer()) {
                out = static_cast<T>(j.get<long long>());
                return;
            }
            if (!j.is_string()) ctx.Fail("expected a name of " + info->name + ", got " + content_detail::Describe(j));
            for (auto& [n, v] : info->enumValues)
                if (n == j.get<std::string>()) {
                    out = static_cast<T>(v);
                    return;
                }
            std::string names;
            for (auto& [n, v] : info->enumValues) names += (names.empty() ? "" : ", ") + n;
            ctx.Fail("unknown " + info->name + " '" + j.get<std::string>() + "' (one of: " + names + ")");
        } else {
            const TypeInfo* info = TypeRegistry::Instance().Find(typeid(T));
            if (!info) ctx.Fail("field type is not registered for content");
            if (!j.is_object()) ctx.Fail("expected an object (" + info->name + "), got " + content_detail::Describe(j));
            TypeRegistry::Instance().ReadFields(*info, &out, j, ctx, {"type"});
        }
    }
};

namespace content_detail {
inline float Number(const ContentJson& j, ReadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number, got " + Describe(j));
    return j.get<float>();
}
inline void Components(const ContentJson& j, ReadContext& ctx, float* out, std::size_t n, const char* what) {
    if (!j.is_array() || j.size() != n) ctx.Fail(std::string("expected ") + what);
    for (std::size_t i = 0; i < n; ++i) {
        auto s = ctx.Enter(i);
        out[i] = Number(j[i], ctx);
    }
}
}  // namespace content_detail

template <>
struct FieldCodec<Vec2> {
    static void Read(Vec2& out, const ContentJson& j, ReadContext& ctx) {
        float v[2];
        content_detail::Components(j, ctx, v, 2, "[x, y]");
        out = {v[0], v[1]};
    }
};

template <>
struct FieldCodec<Vec3> {
    static void Read(Vec3& out, const ContentJson& j, ReadContext& ctx) {
        float v[3];
        content_detail::Components(j, ctx, v, 3, "[x, y, z]");
        out = {v[0], v[1], v[2]};
    }
};

template <>
struct FieldCodec<Quat> {
    static void Read(Quat& out, const ContentJson& j, ReadContext& ctx) {
        Vec3 e;
        FieldCodec<Vec3>::Read(e, j, ctx);
        out = Quat::Euler(e);
    }
};

template <>
struct FieldCodec<Color> {
    static void Read(Color& out, const ContentJson& j, ReadContext& ctx);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& out, const ContentJson& j, ReadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list, got " + content_detail::Describe(j));
        out.clear();
        out.reserve(j.size());  // items are read in place: object references point into them
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto s = ctx.Enter(i);
            out.emplace_back();
            ReadValue(out.back(), j[i], ctx);
        }
    }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static void Read(std::map<std::string, T>& out, const ContentJson& j, ReadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object, got " + content_detail::Describe(j));
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            auto s = ctx.Enter(it.key());
            ReadValue(out[it.key()], it.value(), ctx);
        }
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& out, const ContentJson& j, ReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        out.emplace();
        ReadValue(*out, j, ctx);
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& out, const ContentJson& j, ReadContext& ctx) {
        out.Reset();
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
        if (!j.is_string()) ctx.Fail("expected an object path, got " + content_detail::Describe(j));
        Ref<T>* target = &out;
        // Runs once the tree is complete, with this field's JSON path restored.
        ctx.Defer(j.get<std::string>(), [target, &ctx, path = j.get<std::string>()](SceneObject* o) {
            if constexpr (std::is_same_v<T, SceneObject>) {
                static_cast<void>(ctx);  // only a component can be missing
                *target = Ref<T>(o);
            } else {
                T* c = o->GetComponent<T>();
                if (!c) ctx.Fail("object '" + path + "' has no component of the required type");
                *target = Ref<T>(c);
            }
        });
    }
};

template <>
struct FieldCodec<TemplateRef> {
    static void Read(TemplateRef& out, const ContentJson& j, ReadContext& ctx) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            out = TemplateRef();
            return;
        }
        if (!j.is_string()) ctx.Fail("expected a template path, got " + content_detail::Describe(j));
        out = content_detail::LoadTemplateForField(j.get<std::string>(), ctx);
    }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& out, const ContentJson& j, ReadContext& ctx) {
        using U = std::remove_const_t<T>;
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            out.reset();
            return;
        }
        if (j.is_string()) {
            out = std::static_pointer_cast<U>(
                content_detail::LoadAssetForField(j.get<std::string>(), typeid(U), ctx));
            return;
        }
        auto inline_value = std::make_shared<U>();
        ReadValue(*inline_value, j, ctx);
        out = inline_value;
    }
};

}  // namespace engine
