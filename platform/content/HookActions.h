#pragma once
// HookActions: the kinds of action an AuthoredHook may hold, and how a
// document's list of actions is read (AuthoredHook.h says what a document
// writes). The engine's own kinds (setActive, effect, call) are always
// there; a module that carries out other kinds registers them with its
// types, before content loads.
//
// A kind's reader takes the action's arguments through HookArgs, which
// fails with the file and the field for a missing, mistyped or unknown
// argument, and returns what runs the action.
//
// This header includes the JSON library: include it only from .cpp files.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/AuthoredHook.h"
#include "platform/content/TypeRegistry.h"

namespace engine {

class HookArgs {
public:
    HookArgs(const ContentJson& action, ReadContext& ctx, const HookSite& site);

    ReadContext& Context() { return _ctx; }
    const HookSite& Site() const { return _site; }
    [[noreturn]] void Fail(const std::string& argument, const std::string& problem);

    // A required text.
    std::string Text(const std::string& name);
    // A required text out of `allowed`.
    std::string OneOf(const std::string& name, const std::vector<std::string>& allowed);
    // A number in `range`; `fallback` when left out.
    double Number(const std::string& name, double fallback, FieldRange range);
    // true, false, or "passed" (the hook's bool, where it passes one).
    std::function<bool(const HookCall&)> Bool(const std::string& name);
    // An object of the document. Left out: required fails; else the hook's
    // owner at run time. `check` (at load, once the object is found) may
    // fail through the context.
    using ObjectCheck = std::function<void(SceneObject&, ReadContext&)>;
    std::function<SceneObject*(const HookCall&)> Object(const std::string& name, bool required,
                                                        ObjectCheck check = {});
    TemplateRef Template(const std::string& name);
    // The raw member, or null when left out.
    const ContentJson* Raw(const std::string& name);
    bool Has(const std::string& name) const;

    // Fails on a member no reader asked for.
    void Finish();

private:
    const ContentJson& _action;
    ReadContext& _ctx;
    const HookSite& _site;
    std::vector<std::string> _used;
};

using HookActionReader = std::function<std::function<void(const HookCall&)>(HookArgs&)>;

class HookActions {
public:
    static void Register(const std::string& kind, HookActionReader reader);
    static bool Has(const std::string& kind);
    static std::vector<std::string> Kinds();

    // The actions of a hook's member (null: none).
    static AuthoredHook Read(const ContentJson& json, ReadContext& ctx, const HookSite& site);
};

// A component of the registered type `info` (or of one deriving from it) on
// `object`, as a pointer to that type; null when there is none.
void* FindRegisteredComponent(SceneObject& object, const TypeInfo& info);

}  // namespace engine
