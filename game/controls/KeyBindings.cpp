#include "game/controls/KeyBindings.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "framework/saved/SavedValue.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRevision.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIFocus.h"

using engine::Key;

namespace {

struct State {
    std::shared_ptr<const BindingTable> table;
    std::map<std::string, std::vector<Key>> keys;  // action -> its current keyboard keys
    std::map<Key, std::string> mapped;             // what this system mapped each key to
    std::string capturing;
    std::function<void(const KeyBindings::Result&)> captured;
    std::weak_ptr<int> hookAlive;
    engine::ScopedConnection reset;
    // Every bound key with the controls it may press: made again when the
    // bindings change.
    std::vector<std::pair<Key, std::vector<std::string>>> routes;
    bool routesStale = true;
    // The scene as of the last resolve of the routes (SceneRevision); 0: never.
    std::uint64_t resolvedAt = 0;
};

State& S() {
    static State s;
    return s;
}

std::string Join(const std::vector<Key>& keys) {
    // Keys named A and B give "A B". ReadSaved splits the text at white space, so this works only
    // while no key name contains a space.
    std::string out;
    for (Key k : keys) out += (out.empty() ? "" : " ") + engine::KeyName(k);
    return out;
}

// Each action has its own entry, named by the prefix and the action, so renaming an action in the
// table leaves its saved keys behind.
SavedValue<std::string> SavedKeysOf(const ActionBinding& a) { return SavedValue<std::string>(KeyBindings::SavedPrefix + a.action, Join(a.keys)); }

// The action (other than `except`) whose keys hold `key`, or "".
std::string ActionWithKey(Key key, const std::string& except) {
    for (const auto& [action, keys] : S().keys)
        if (action != except && std::find(keys.begin(), keys.end(), key) != keys.end()) return action;
    return {};
}

// The saved keys of one action, or nothing when none are saved or they are unusable.
std::optional<std::vector<Key>> ReadSaved(const ActionBinding& a) {
    std::string text;
    // A failed read costs the player only this action's saved keys, not the whole installation.
    try {
        text = SavedKeysOf(a).Value();
    } catch (const std::exception& e) {
        engine::Log::Warning("Cannot read the saved keys of " + a.action + ": " + e.what());
        return std::nullopt;
    }
    std::vector<Key> keys;
    std::istringstream in(text);
    std::string name;
    while (in >> name) {
        Key k = engine::KeyFromName(name);
        // One unusable name rejects the action's whole saved set, even if the other names are
        // good.
        if (k == Key::None || engine::IsPadButton(k) || S().table->IsReserved(k)) {
            engine::Log::Warning("Saved key \"" + name + "\" of " + a.action + " is not usable; keeping " + Join(a.keys));
            return std::nullopt;
        }
        keys.push_back(k);
    }
    // Empty text counts as nothing saved, so the action gets its defaults rather than no keys.
    if (keys.empty()) return std::nullopt;
    return keys;
}

void LoadSaved() {
    State& s = S();
    s.routesStale = true;
    s.keys.clear();
    std::vector<std::string> fromSave;
    for (const ActionBinding& a : s.table->actions) {
        std::optional<std::vector<Key>> saved = a.remappable ? ReadSaved(a) : std::nullopt;
        s.keys[a.action] = saved ? *saved : a.keys;
        if (saved) fromSave.push_back(a.action);
    }
    // A saved key another action also holds (a hand-edited file): that action
    // goes back to its defaults, less any default key now taken.
    for (const std::string& action : fromSave) {
        const ActionBinding* a = s.table->Find(action);
        bool clash = false;
        for (Key k : s.keys[action]) clash = clash || !ActionWithKey(k, action).empty();
        if (!clash) continue;
        engine::Log::Warning("Saved keys of " + action + " clash with another action; keeping " + Join(a->keys));
        std::vector<Key> keys;
        for (Key k : a->keys)
            if (ActionWithKey(k, action).empty()) keys.push_back(k);
        s.keys[action] = keys;
    }
}

// Every bound key with the controls it may press, in the table's order.
std::vector<std::pair<Key, std::vector<std::string>>> MakeRoutes() {
    State& s = S();
    std::vector<std::pair<Key, std::vector<std::string>>> routes;
    auto add = [&](Key k, const std::vector<std::string>& controls) {
        auto it = std::find_if(routes.begin(), routes.end(), [k](const auto& r) { return r.first == k; });
        if (it == routes.end()) it = routes.insert(routes.end(), {k, {}});
        for (const std::string& c : controls)
            if (std::find(it->second.begin(), it->second.end(), c) == it->second.end()) it->second.push_back(c);
    };
    for (const ActionBinding& a : s.table->actions) {
        for (Key k : s.keys[a.action]) add(k, a.controls);
        for (Key k : a.pad) add(k, a.controls);
    }
    for (Key k : s.table->navigation.confirm) add(k, {});
    return routes;
}

bool IsIn(const std::vector<Key>& keys, Key k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }

// Changes the UI's mapping for one key and records it; an empty name removes it. Only keys
// recorded in `mapped` are unmapped, so mappings made elsewhere aren't removed from here.
void Map(Key key, const std::string& name) {
    State& s = S();
    auto it = s.mapped.find(key);
    // Update calls this each frame, and an unchanged target stops here without touching the UI.
    if (it != s.mapped.end() && it->second == name) return;
    if (name.empty()) {
        if (it != s.mapped.end()) {
            engine::UI::UnmapKey(key);
            s.mapped.erase(it);
        }
        return;
    }
    engine::UI::MapKey(key, name);
    s.mapped[key] = name;
}

// The control a key may press: any shown one, or under a modal canvas only
// one of that canvas.
engine::Selectable* Offered(const std::string& name, const std::vector<engine::Selectable*>& front) {
    if (!engine::UI::ModalCanvas()) {
        // A control that can't be interacted with counts as absent, so the key moves on to its
        // next candidate.
        engine::Selectable* s = engine::UI::FindSelectable(name);
        return s && s->IsInteractable() ? s : nullptr;
    }
    for (engine::Selectable* s : front)
        if (s->Object().Name() == name) return s;
    return nullptr;
}

// Maps every routed key to the first control of its actions that is
// offered now (a confirm key to the focused control), unless it is held.
void Resolve(const engine::Input& input) {
    State& s = S();
    auto front = engine::UI::TopmostSelectables();
    engine::Selectable* focused = engine::UIFocus::Focused();
    const auto& routes = s.routes;
    // Keys no longer bound (remapped away) let go of their control.
    for (auto& [key, name] : std::map<Key, std::string>(s.mapped))
        if (std::none_of(routes.begin(), routes.end(), [k = key](const auto& r) { return r.first == k; })) Map(key, {});
    for (const auto& [key, controls] : routes) {
        if (input.GetKey(key) && !input.GetKeyDown(key)) continue;  // held: the press stays where it went
        std::string target;
        if (focused && IsIn(s.table->navigation.confirm, key)) {
            target = focused->Object().Name();
        } else {
            for (const std::string& name : controls)
                if (Offered(name, front)) {
                    target = name;
                    break;
                }
        }
        Map(key, target);
    }
}

}  // namespace

void KeyBindings::Install(engine::Engine& engine, std::shared_ptr<const BindingTable> defaults) {
    State& s = S();
    // A null table becomes an empty one, so the system counts as installed but has no keys.
    s.table = defaults ? std::move(defaults) : std::make_shared<BindingTable>();
    s.mapped.clear();
    LoadSaved();
    // Deleting every save (the debug reset) takes the player's keys with it.
    if (!s.reset.Connected()) s.reset = SavedValue<>::WasReset().Add([] { KeyBindings::ReloadSaved(); });
    // Installing again replaces the table but must not add a second hook. The hook's lambda owns
    // the token, so the token expires when the engine drops its hooks, and the next Install then
    // hooks the new engine.
    if (!s.hookAlive.expired()) return;
    auto alive = std::make_shared<int>(0);
    s.hookAlive = alive;
    // Added before the scene loads, this hook maps keys before the UI reads
    // them in the same frame.
    engine.AddHook(engine::LoopPhase::Frame, [&engine, alive] { Update(engine.GetInput()); });
}

void KeyBindings::Uninstall() {
    CancelCapture();
    State& s = S();
    for (auto& [key, name] : s.mapped) engine::UI::UnmapKey(key);
    s.mapped.clear();
    s.keys.clear();
    s.routes.clear();
    s.routesStale = true;
    s.table.reset();
    s.capturing.clear();
    s.captured = nullptr;
    s.reset.Disconnect();
}

const BindingTable* KeyBindings::Table() { return S().table.get(); }

void KeyBindings::ReloadSaved() {
    if (S().table) LoadSaved();
}

void KeyBindings::Update(const engine::Input& input) {
    State& s = S();
    if (!s.table) return;
    if (s.routesStale) {
        s.routes = MakeRoutes();
        s.routesStale = false;
        s.resolvedAt = 0;
    }
    // Where each key goes follows from the routes, the scene and which keys
    // are held: with none of them changed since the last resolve, every key
    // still goes where it went.
    const bool keysChanged = input.AnyKeyChanged();
    if (keysChanged || s.resolvedAt != engine::SceneRevision::Current()) {
        Resolve(input);
        s.resolvedAt = engine::SceneRevision::Current();
    }
    if (!keysChanged) return;

    const NavigationKeys& nav = s.table->navigation;
    const std::pair<const std::vector<Key>*, engine::Vec2> moves[] = {
        {&nav.up, {0, -1}}, {&nav.down, {0, 1}}, {&nav.left, {-1, 0}}, {&nav.right, {1, 0}}};
    for (const auto& [keys, direction] : moves)
        for (Key k : *keys)
            if (input.GetKeyDown(k) && !s.mapped.count(k)) engine::UIFocus::Move(direction);
}

std::vector<Key> KeyBindings::KeysOf(const std::string& action) {
    // Looks up with find, since operator[] would add an empty entry for an unknown action.
    auto it = S().keys.find(action);
    return it != S().keys.end() ? it->second : std::vector<Key>{};
}

std::vector<Key> KeyBindings::PadOf(const std::string& action) {
    // Read from the table rather than from `keys`, because gamepad buttons can't be remapped.
    const ActionBinding* a = S().table ? S().table->Find(action) : nullptr;
    return a ? a->pad : std::vector<Key>{};
}

bool KeyBindings::ActionDown(const engine::Input& input, const std::string& action) {
    if (!input.AnyKeyChanged() || !S().capturing.empty()) return false;
    for (Key k : KeysOf(action))
        if (input.GetKeyDown(k)) return true;
    for (Key k : PadOf(action))
        if (input.GetKeyDown(k)) return true;
    return false;
}

engine::TextArg KeyBindings::ShownKeyName(Key key) {
    // Keys with a name of their own in the tables ("Space", "Return") are
    // translated; letters and digits read the same in every language.
    const std::string name = engine::KeyName(key);
    const std::string textKey = "key." + name;
    return engine::Localization::Has(textKey) ? engine::TextArg::Key(textKey) : engine::TextArg::Literal(name);
}

engine::TextArg KeyBindings::ShownActionName(const std::string& action) {
    const ActionBinding* a = S().table ? S().table->Find(action) : nullptr;
    return a && !a->label.empty() ? engine::TextArg::Key(a->label) : engine::TextArg::Literal(action);
}

KeyBindings::Result KeyBindings::Remap(const std::string& action, Key key) {
    using engine::LocalText;
    State& s = S();
    const ActionBinding* a = s.table ? s.table->Find(action) : nullptr;
    if (!a) return {false, LocalText("controls.noSuchAction", {engine::TextArg::Literal(action)})};
    if (!a->remappable) return {false, LocalText("controls.fixed", {ShownActionName(action)})};
    if (key == Key::None) return {false, LocalText("controls.unusable")};
    if (engine::IsPadButton(key)) return {false, LocalText("controls.padFixed")};
    const std::string name = engine::KeyName(key);
    if (s.table->IsReserved(key)) return {false, LocalText("controls.reserved", {ShownKeyName(key)})};
    if (std::string other = ActionWithKey(key, action); !other.empty())
        return {false, LocalText("controls.taken", {ShownKeyName(key), ShownActionName(other)})};
    try {
        SavedKeysOf(*a).SetValue(name);
    } catch (const std::exception& e) {
        engine::Log::Error("Cannot save the keys of " + action + ": " + e.what());
        return {false, LocalText("controls.notSaved")};
    }
    s.keys[action] = {key};
    s.routesStale = true;
    engine::Log::Info("Controls: " + action + " is now " + name);
    return {true, LocalText("controls.remapped", {ShownActionName(action), ShownKeyName(key)})};
}

void KeyBindings::ResetToDefaults() {
    State& s = S();
    if (!s.table) return;
    s.routesStale = true;
    for (const ActionBinding& a : s.table->actions) {
        s.keys[a.action] = a.keys;
        if (!a.remappable) continue;
        try {
            SavedKeysOf(a).SetValue(Join(a.keys));
        } catch (const std::exception& e) {
            engine::Log::Error("Cannot save the keys of " + a.action + ": " + e.what());
        }
    }
    engine::Log::Info("Controls: back to the default keys");
}

void KeyBindings::Capture(const std::string& action, std::function<void(const Result&)> done) {
    State& s = S();
    s.capturing = action;
    s.captured = std::move(done);
    if (!engine::Engine::Exists()) return;
    // Taken as it is fed, before any component or tool sees it: a debug key
    // pressed here is refused and does nothing else either.
    engine::Engine::Current().GetInput().SetCapture([](Key k) {
        if (engine::IsPadButton(k)) return false;  // the gamepad still works the page
        State& st = S();
        std::string pending = std::exchange(st.capturing, {});
        auto reply = std::exchange(st.captured, nullptr);
        if (engine::Engine::Exists()) engine::Engine::Current().GetInput().SetCapture(nullptr);
        Result r = Remap(pending, k);
        if (!r.accepted)
            engine::Log::Info("Controls: " + engine::KeyName(k) + " refused for " + pending + ": " +
                              engine::Localization::InFallback(r.message));
        if (reply) reply(r);
        return true;
    });
}

// Drops the waiting callback without calling it, so whoever started the capture must update its
// own display.
void KeyBindings::CancelCapture() {
    S().capturing.clear();
    S().captured = nullptr;
    if (engine::Engine::Exists()) engine::Engine::Current().GetInput().SetCapture(nullptr);
}

bool KeyBindings::Capturing() { return !S().capturing.empty(); }
