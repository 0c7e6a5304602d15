/*
 * Lists the rebindable actions with their keys and lets the player change them through
 * KeyBindings, which holds the bindings; the page keeps only the text fields that show them. Rows
 * are built once, at the first Open, and Refresh rewrites their key texts from KeyBindings after
 * each change. Tapping a row leads through Ask to a capture, whose result comes back as a callback
 * that refreshes the rows and shows a message. Open and Close also pass the UI's modal role to
 * this canvas and back.
 */
#include "game/ui/ControlsScreen.h"

#include "game/controls/KeyBindings.h"
#include "game/ui/GameUITypes.h"
#include "game/ui/PauseMenu.h"
#include "platform/content/Template.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIFocus.h"

using engine::Key;

// The strings are the field names that authored content refers to, so a renamed one no longer
// matches content already written.
void RegisterControlsScreenTypes() {
    engine::RegisterComponent<ControlsScreen>("ControlsScreen")
        .Field("_rowTemplate", &ControlsScreen::_rowTemplate)
        .Field("_rows", &ControlsScreen::_rows)
        .Field("_message", &ControlsScreen::_message)
        .Field("_padHelp", &ControlsScreen::_padHelp)
        .Field("_defaultsButton", &ControlsScreen::_defaultsButton)
        .Field("_backButton", &ControlsScreen::_backButton)
        .Field("_rowHeight", &ControlsScreen::_rowHeight);
}

namespace {

// "Space / Z", one key name after another ("-" for none).
engine::LocalText KeysText(const std::vector<Key>& keys) {
    if (keys.empty()) return engine::LocalText("controls.none");
    engine::LocalText out("value", {KeyBindings::ShownKeyName(keys[0])});
    // Folds from the left: keys A, B, C become keyList(keyList(A, B), C). The separator therefore
    // comes from the language's own pattern and is not fixed here.
    for (std::size_t i = 1; i < keys.size(); ++i)
        out = engine::LocalText("controls.keyList", {engine::TextArg::Of(out), KeyBindings::ShownKeyName(keys[i])});
    return out;
}

// Returns the first text with exactly this object name, or null. Callers must allow for null, as a
// row template may lack the text.
engine::Text* TextUnder(engine::SceneObject& root, const std::string& name) {
    for (engine::Text* t : root.GetComponentsInChildren<engine::Text>(true))
        if (t->Object().Name() == name) return t;
    return nullptr;
}

}  // namespace

engine::TextArg ControlsScreen::PadButtonName(Key key) {
    switch (key) {
        case Key::PadLeftShoulder: return engine::TextArg::Key("pad.LB");
        case Key::PadRightShoulder: return engine::TextArg::Key("pad.RB");
        case Key::PadUp: return engine::TextArg::Key("pad.up");
        case Key::PadDown: return engine::TextArg::Key("pad.down");
        case Key::PadLeft: return engine::TextArg::Key("pad.left");
        case Key::PadRight: return engine::TextArg::Key("pad.right");
        case Key::PadLeftStick: return engine::TextArg::Key("pad.leftStick");
        case Key::PadRightStick: return engine::TextArg::Key("pad.rightStick");
        default: break;
    }
    // The face buttons read as their letters ("A", "Start") in every language.
    std::string name = engine::KeyName(key);
    // The prefix is cut only at the very start, so "PadStart" becomes "Start", while a name that
    // doesn't begin with "Pad" is kept whole.
    return engine::TextArg::Literal(name.rfind("Pad", 0) == 0 ? name.substr(3) : name);
}

engine::LocalText ControlsScreen::PadHelp(const BindingTable& table) {
    // "Gamepad: Air sign d-pad left / LB; Fire sign ...": each action with
    // its buttons, joined by the language's separator.
    std::vector<engine::TextArg> entries;
    for (const ActionBinding& a : table.actions) {
        // Actions without a gamepad button get no entry, which also makes pad[0] below valid.
        if (a.pad.empty()) continue;
        engine::LocalText buttons("value", {PadButtonName(a.pad[0])});
        for (std::size_t i = 1; i < a.pad.size(); ++i)
            buttons = engine::LocalText("controls.keyList", {engine::TextArg::Of(buttons), PadButtonName(a.pad[i])});
        entries.push_back(engine::TextArg::Of(
            engine::LocalText("controls.padEntry", {KeyBindings::ShownActionName(a.action), engine::TextArg::Of(buttons)})));
    }
    // entries[0] exists only if some action has a gamepad button, so an empty list takes the
    // literal instead.
    engine::LocalText list("value", {entries.empty() ? engine::TextArg::Literal("") : entries[0]});
    for (std::size_t i = 1; i < entries.size(); ++i)
        list = engine::LocalText("controls.padList", {engine::TextArg::Of(list), entries[i]});
    return engine::LocalText("controls.padHelp", {engine::TextArg::Of(list)});
}

void ControlsScreen::OnCreate() {
    _instance = this;
    // The page begins closed; Open enables the canvas again.
    if (engine::Canvas* c = GetComponent<engine::Canvas>()) c->SetEnabled(false);
    _connections.emplace_back(PauseMenu::ControlsRequested().Add([this] { Open(); }));
    if (engine::Button* b = _backButton.Get()) _connections.emplace_back(b->Clicked().Add([this] { Close(); }));
    if (engine::Button* b = _defaultsButton.Get())
        _connections.emplace_back(b->Clicked().Add([this] {
            // Cancelled before the reset, so that a capture still waiting for a key cannot change
            // a binding just restored.
            KeyBindings::CancelCapture();
            KeyBindings::ResetToDefaults();
            Refresh();
            Say(engine::LocalText("controls.restored"));
        }));
}

void ControlsScreen::OnDestroy() {
    // Closing first cancels a capture whose callback points to this page, and hands the modal role
    // back.
    if (_open) Close();
    // Another page may have registered itself since; its registration must stay.
    if (_instance == this) _instance = nullptr;
}

void ControlsScreen::BuildRows() {
    // Set before the checks, so a failed build is not tried again at each opening and the warning
    // is logged once.
    _built = true;
    const BindingTable* table = KeyBindings::Table();
    engine::SceneObject* parent = _rows.Get();
    if (!table || !parent || !_rowTemplate) {
        engine::Log::Warning("Controls page: no key bindings or no row template", &Object());
        return;
    }
    float y = 0;
    for (const ActionBinding& a : table->actions) {
        if (!a.remappable) continue;
        engine::SceneObject& row = _rowTemplate->Instantiate(parent);
        row.SetName("ControlsRow" + a.action);
        if (auto* rt = row.GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, y});
        // Moves down only after a row was made, so skipped actions leave no gap: with a height of
        // 56 the rows sit at 0, -56, -112.
        y -= _rowHeight;
        if (engine::Text* label = TextUnder(row, "Label"))
            label->SetLocal(engine::LocalText("value", {KeyBindings::ShownActionName(a.action)}));
        Row r{a.action, TextUnder(row, "KeyText")};
        for (engine::Button* b : row.GetComponentsInChildren<engine::Button>(true)) {
            // Named after the action, so scripts and the d-pad find each row's keys.
            b->Object().SetName("ControlsKey" + a.action);
            // The click handler outlives this loop, so it holds its own copy of the name and not a
            // reference into the table.
            std::string action = a.action;
            _connections.emplace_back(b->Clicked().Add([this, action] { Ask(action); }));
        }
        _rowList.push_back(std::move(r));
    }
    // Written once here; Refresh touches only the rows' key texts.
    if (engine::Text* help = _padHelp.Get()) help->SetLocal(PadHelp(*table));
}

void ControlsScreen::Refresh() {
    for (Row& r : _rowList)
        if (engine::Text* t = r.keys.Get()) t->SetLocal(KeysText(KeyBindings::KeysOf(r.action)));
}

void ControlsScreen::Ask(const std::string& action) {
    // If another row was still asking for a key, this puts its real keys back, so only one row
    // shows the prompt.
    Refresh();
    for (Row& r : _rowList)
        if (r.action == action)
            if (engine::Text* t = r.keys.Get()) t->SetKey("controls.pressKey");
    Say(engine::LocalText("controls.ask", {KeyBindings::ShownActionName(action)}));
    // The prompt is written before the capture starts, so the Refresh in the callback replaces it
    // whether the key was accepted or refused.
    KeyBindings::Capture(action, [this](const KeyBindings::Result& result) {
        Refresh();
        Say(result.message);
    });
}

void ControlsScreen::Say(const engine::LocalText& text) {
    if (engine::Text* m = _message.Get()) m->SetLocal(text);
}

std::string ControlsScreen::Message() const { return _message ? _message->GetText() : std::string(); }

// Gives the text as displayed, so while a row is asking for a key this is the prompt and not the
// key names.
std::string ControlsScreen::KeyTextOf(const std::string& action) const {
    for (const Row& r : _rowList)
        if (r.action == action && r.keys) return r.keys->GetText();
    return {};
}

void ControlsScreen::Open() {
    if (_open) return;
    if (!_built) BuildRows();
    _open = true;
    // Keys are read again at each opening, so changes made while the page was closed show up.
    Refresh();
    Say({});
    // Must be read before this canvas becomes the modal one, or the page would remember itself and
    // Close could not hand the role back.
    _previousModal = engine::UI::ModalCanvas();
    if (engine::Canvas* c = GetComponent<engine::Canvas>()) {
        c->SetEnabled(true);
        engine::UI::SetModalCanvas(c);
    }
    engine::UIFocus::Clear();
    engine::Log::Info("Controls page opened");
}

void ControlsScreen::Close() {
    if (!_open) return;
    _open = false;
    // Without this, a key pressed after the page has closed could still be taken as the new
    // binding.
    KeyBindings::CancelCapture();
    engine::Canvas* c = GetComponent<engine::Canvas>();
    if (c) c->SetEnabled(false);
    // Hands the role back only while this canvas still holds it; one that took over in the
    // meantime keeps it.
    if (engine::UI::ModalCanvas() == c) engine::UI::SetModalCanvas(_previousModal.Get());
    _previousModal.Reset();
    engine::UIFocus::Clear();
    engine::Log::Info("Controls page closed");
}
