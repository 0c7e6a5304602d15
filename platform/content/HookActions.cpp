/*
 * Reads the action lists of hooks into ready-to-run functions, and runs them when a hook is
 * raised. HookActions::Read checks each entry, looks up the reader for its kind and gives it a
 * HookArgs, through which the reader fetches its arguments and returns a closure; Finish then
 * rejects keys that nobody asked for. Problems in the content therefore surface at load time, and
 * Run has just the filters and the closures left to go through. Object paths are the exception in
 * timing: they are resolved when the ReadContext works off its deferred references, so a hook must
 * not run before that.
 */
#include "platform/content/HookActions.h"

#include <algorithm>
#include <exception>
#include <map>

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace engine {

// --------------------------------------------------------------- running

void AuthoredHook::Run(const HookCall& call) const {
    for (const Action& a : _actions) {
        // An action with "when" is skipped if the value differs or the call carries none. Without
        // "when" it runs for true, false and no value alike.
        if (a.when && (!call.value || *call.value != *a.when)) continue;
        bool holds = true;
        for (const auto& [name, value] : a.conditions) {
            auto it = call.conditions.find(name);
            // All conditions must hold, and one the caller did not supply counts as not holding.
            holds = holds && it != call.conditions.end() && it->second == value;
        }
        if (!holds) continue;
        try {
            a.run(call);
        } catch (const std::exception& e) {
            Log::Error("Hook action '" + a.kind + "' failed: " + e.what(), call.owner);
        }
    }
}

// ----------------------------------------------------------- arguments

namespace {

const char* const kReserved[] = {"action", "when"};

}  // namespace

HookArgs::HookArgs(const ContentJson& action, ReadContext& ctx, const HookSite& site)
    : _action(action), _ctx(ctx), _site(site) {}

// Enters the argument first so that the error path ends in its name. Callers use the value they
// tested right after this call, so it must not return.
void HookArgs::Fail(const std::string& argument, const std::string& problem) {
    auto scope = _ctx.Enter(argument);
    _ctx.Fail(problem);
}

// Unlike Raw, this does not mark the argument as used, and it counts an explicit null as present.
bool HookArgs::Has(const std::string& name) const { return _action.contains(name); }

const ContentJson* HookArgs::Raw(const std::string& name) {
    // Noted before the lookup, so an optional argument written as null is still known to Finish.
    _used.push_back(name);
    auto it = _action.find(name);
    return it == _action.end() || it->is_null() ? nullptr : &*it;
}

std::string HookArgs::Text(const std::string& name) {
    const ContentJson* j = Raw(name);
    if (!j) Fail(name, "missing (the action needs it)");
    if (!j->is_string() || j->get<std::string>().empty())
        Fail(name, "expected a text, got " + content_detail::Describe(*j));
    return j->get<std::string>();
}

std::string HookArgs::OneOf(const std::string& name, const std::vector<std::string>& allowed) {
    const std::string value = Text(name);
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return value;
    std::string list;
    for (const std::string& a : allowed) list += (list.empty() ? "" : ", ") + a;
    Fail(name, "unknown '" + value + "' (one of: " + list + ")");
}

double HookArgs::Number(const std::string& name, double fallback, FieldRange range) {
    const ContentJson* j = Raw(name);
    // The fallback is returned as it is, without the range check.
    if (!j) return fallback;
    if (!j->is_number()) Fail(name, "expected a number, got " + content_detail::Describe(*j));
    const double v = j->get<double>();
    if (!range.Contains(v)) Fail(name, j->dump() + " is out of range: " + range.Describe());
    return v;
}

// Returns a function rather than a bool because "passed" is not known until the hook is raised. A
// fixed true or false is captured now and ignores the call.
std::function<bool(const HookCall&)> HookArgs::Bool(const std::string& name) {
    const ContentJson* j = Raw(name);
    if (!j) Fail(name, "missing (true, false or \"passed\")");
    if (j->is_boolean()) {
        const bool v = j->get<bool>();
        return [v](const HookCall&) { return v; };
    }
    if (j->is_string() && j->get<std::string>() == "passed") {
        if (!_site.passesBool) Fail(name, "\"passed\": this hook passes no value");
        // A call raised without a value counts as false.
        return [](const HookCall& call) { return call.value.value_or(false); };
    }
    Fail(name, "expected true, false or \"passed\", got " + content_detail::Describe(*j));
}

// Returns a function that yields the object at run time. An optional argument that is left out
// gives the hook's owner, which may be null, so callers test the result.
std::function<SceneObject*(const HookCall&)> HookArgs::Object(const std::string& name, bool required,
                                                              ObjectCheck check) {
    const ContentJson* j = Raw(name);
    if (!j) {
        if (required) Fail(name, "missing (an object path in this document)");
        return [](const HookCall& call) { return call.owner; };
    }
    if (!j->is_string() || j->get<std::string>().empty())
        Fail(name, "expected an object path, got " + content_detail::Describe(*j));
    if (!_site.namesObjects)
        Fail(name, "this hook cannot name objects (it belongs to a shared record, not to an object tree)");
    // The named object may not be built yet, so the path is deferred. The slot is shared between
    // the deferred step that fills it and the returned function; copies of that function, made as
    // the action is moved into the hook, see the same slot.
    auto target = std::make_shared<Ref<SceneObject>>();
    auto scope = _ctx.Enter(name);
    // The deferred step keeps this pointer, so the context must stay alive until its deferred
    // references are resolved.
    ReadContext* ctx = &_ctx;
    _ctx.Defer(j->get<std::string>(), [target, ctx, check](SceneObject* o) {
        if (check) check(*o, *ctx);
        *target = Ref<SceneObject>(o);
    });
    return [target](const HookCall&) { return target->Get(); };
}

TemplateRef HookArgs::Template(const std::string& name) {
    const ContentJson* j = Raw(name);
    if (!j) Fail(name, "missing (a template path)");
    auto scope = _ctx.Enter(name);
    TemplateRef out;
    ReadValue(out, *j, _ctx);
    if (!out) _ctx.Fail("expected a template path");
    return out;
}

// Call after the reader has fetched its arguments. Without it a misspelt optional key would pass
// unnoticed: an "effect" with "att" instead of "at" would appear at the owner; here "att" is
// reported as unknown.
void HookArgs::Finish() {
    for (auto it = _action.begin(); it != _action.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(std::begin(kReserved), std::end(kReserved), key) != std::end(kReserved)) continue;
        if (std::find(_used.begin(), _used.end(), key) != _used.end()) continue;
        bool condition = false;
        // Condition keys are read by HookActions::Read, not through Raw, so they are accepted here
        // by name.
        for (const auto& c : _site.conditions) condition = condition || c.first == key;
        if (!condition) Fail(key, "unknown argument of this action");
    }
}

// ---------------------------------------------------------------- kinds

namespace {

std::map<std::string, HookActionReader>& Readers();

std::function<void(const HookCall&)> ReadSetActive(HookArgs& args) {
    auto object = args.Object("object", true);
    auto active = args.Bool("active");
    return [object, active](const HookCall& call) {
        if (SceneObject* o = object(call)) o->SetActive(active(call));
    };
}

std::function<void(const HookCall&)> ReadEffect(HookArgs& args) {
    const TemplateRef effect = args.Template("template");
    auto at = args.Object("at", false);
    return [effect, at](const HookCall& call) {
        SceneObject* place = at(call);
        if (!place) return;
        const Transform& t = place->GetTransform();
        effect->Instantiate(t.Position(), t.Rotation());
    };
}

// Binds a registered operation of a component. The type, the operation and the value are checked
// now, the object's component once its path resolves, and the call itself needs no more parsing.
std::function<void(const HookCall&)> ReadCall(HookArgs& args) {
    const std::string typeName = args.Text("component");
    const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
    if (!info || !info->makeComponent) args.Fail("component", "'" + typeName + "' is no registered component type");
    const std::string name = args.Text("operation");
    const TypeRegistry::BoundOperation op = TypeRegistry::Instance().FindOperation(*info, name);
    if (!op.info) {
        std::string known;
        for (const std::string& n : TypeRegistry::Instance().OperationNames(*info)) known += (known.empty() ? "" : ", ") + n;
        args.Fail("operation", typeName + " has no operation '" + name + "'" +
                                   (known.empty() ? " (it has none)" : " (known: " + known + ")"));
    }
    // The check runs when the path is resolved, so an object without the component fails the load
    // instead of doing nothing later.
    auto object = args.Object("object", true, [info, typeName](SceneObject& o, ReadContext& ctx) {
        if (!FindRegisteredComponent(o, *info)) ctx.Fail("object '" + o.Name() + "' has no " + typeName);
    });
    // The argument the operation takes.
    using Arg = OperationInfo::Arg;
    // A bool may depend on the call, so it stays a function; the other kinds of value are settled
    // here and stored in the fixed argument.
    std::function<bool(const HookCall&)> flag;
    OperationArgument fixed;
    switch (op.info->arg) {
        case Arg::None:
            // Raw treats null as absent, so "value": null is accepted for an operation that takes
            // none.
            if (args.Raw("value")) args.Fail("value", typeName + "." + name + " takes no value");
            break;
        case Arg::Bool: flag = args.Bool("value"); break;
        case Arg::Whole: {
            const double v = args.Number("value", 0, FieldRange::Between(-2147483648.0, 2147483647.0));
            // The range check above keeps the cast within bounds. 2.5 becomes 2, differs from it
            // and is refused; 3 or 3.0 passes. A missing value gives 0.
            if (v != static_cast<long long>(v)) args.Fail("value", "expected a whole number");
            fixed.whole = static_cast<long long>(v);
            break;
        }
        case Arg::Number: fixed.number = args.Number("value", 0, FieldRange{}); break;
        case Arg::Text: fixed.text = args.Text("value"); break;
    }
    // The closure holds plain pointers to the type and operation records, which must remain valid
    // for as long as the hook can run.
    const OperationInfo* operation = op.info;
    auto toBase = op.toBase;
    const TypeInfo* type = info;
    return [object, flag, fixed, operation, toBase, type](const HookCall& call) {
        SceneObject* o = object(call);
        if (!o) return;
        // Looked up on each run, so a component removed since loading makes the action do nothing.
        void* self = FindRegisteredComponent(*o, *type);
        if (!self) return;
        // A copy per call, because the captured argument is shared by all runs and the flag may
        // change between them.
        OperationArgument a = fixed;
        if (flag) a.flag = flag(call);
        // When the operation belongs to a base type, toBase converts the pointer to that base
        // first; calling with the unconverted pointer could address the wrong part of the object.
        operation->call(toBase ? toBase(self) : self, a);
    };
}

std::map<std::string, HookActionReader>& Readers() {
    // Built on first use, so a registration that runs during static initialization still finds the
    // map ready.
    static std::map<std::string, HookActionReader> readers = {
        {"setActive", ReadSetActive},
        {"effect", ReadEffect},
        {"call", ReadCall},
    };
    return readers;
}

}  // namespace

// Returns the first component, in the object's order, that is of the given type or derives from
// it, or null. The pointer is already converted to that type, so callers may hand it to the type's
// own functions; components of unregistered types are passed over.
void* FindRegisteredComponent(SceneObject& object, const TypeInfo& info) {
    TypeRegistry& registry = TypeRegistry::Instance();
    for (const auto& c : object.Components()) {
        Component& component = *c;
        const TypeInfo* own = registry.Find(std::type_index(typeid(component)));
        if (!own || !own->componentToSelf) continue;
        void* self = own->componentToSelf(&component);
        if (own == &info) return self;
        if (void* base = registry.AsBase(*own, self, info.type)) return base;
    }
    return nullptr;
}

// Registering a kind again replaces its reader, the built-in ones included. Hooks already read
// keep the closures they have.
void HookActions::Register(const std::string& kind, HookActionReader reader) { Readers()[kind] = std::move(reader); }

bool HookActions::Has(const std::string& kind) { return Readers().count(kind) > 0; }

std::vector<std::string> HookActions::Kinds() {
    std::vector<std::string> out;
    for (const auto& [kind, reader] : Readers()) out.push_back(kind);
    return out;
}

AuthoredHook HookActions::Read(const ContentJson& json, ReadContext& ctx, const HookSite& site) {
    // A null field gives an empty hook, on which Run does nothing.
    if (json.is_null()) return {};
    if (!json.is_array()) ctx.Fail("expected a list of actions, got " + content_detail::Describe(json));
    std::vector<AuthoredHook::Action> actions;
    for (std::size_t i = 0; i < json.size(); ++i) {
        auto scope = ctx.Enter(i);
        const ContentJson& a = json[i];
        if (!a.is_object()) ctx.Fail("expected an action ({\"action\": kind, ...}), got " + content_detail::Describe(a));
        AuthoredHook::Action action;
        {
            auto kindScope = ctx.Enter("action");
            auto it = a.find("action");
            if (it == a.end() || !it->is_string()) ctx.Fail("missing: every action names its kind");
            action.kind = it->get<std::string>();
            if (!Has(action.kind)) {
                std::string known;
                for (const std::string& k : Kinds()) known += (known.empty() ? "" : ", ") + k;
                ctx.Fail("unknown action '" + action.kind + "' (known: " + known + ")");
            }
        }
        if (auto it = a.find("when"); it != a.end()) {
            auto whenScope = ctx.Enter("when");
            if (!site.passesBool) ctx.Fail("this hook passes no value to match");
            if (!it->is_boolean()) ctx.Fail("expected true or false, got " + content_detail::Describe(*it));
            action.when = it->get<bool>();
        }
        // Just the conditions this site offers are looked for; any other key is left for Finish to
        // judge.
        for (const auto& [name, allowed] : site.conditions) {
            auto it = a.find(name);
            if (it == a.end()) continue;
            auto conditionScope = ctx.Enter(name);
            if (!it->is_string() || std::find(allowed.begin(), allowed.end(), it->get<std::string>()) == allowed.end()) {
                std::string list;
                for (const std::string& v : allowed) list += (list.empty() ? "" : ", ") + v;
                ctx.Fail("expected one of: " + list);
            }
            action.conditions.emplace_back(name, it->get<std::string>());
        }
        HookArgs args(a, ctx, site);
        // Indexing would insert an empty reader for an unknown kind, but the Has test above has
        // already ruled that out. The reader must run before Finish, which relies on the list of
        // arguments it fetched.
        action.run = Readers()[action.kind](args);
        args.Finish();
        actions.push_back(std::move(action));
    }
    return AuthoredHook(std::move(actions));
}

}  // namespace engine
