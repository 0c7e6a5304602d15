/*
 * Builds the key-remapping page from the binding table and runs its key captures. The first Open
 * creates one row for each remappable action; later ones only refresh the texts. A click on a row
 * goes through Ask to KeyBindings::Capture, whose result makes the rows read their keys again and
 * shows a message. Open makes this canvas the modal one and remembers its predecessor, and Close
 * puts that back, so the two have to stay paired.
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

// Each string is the field's registered name and is independent of the member, so renaming a
// member alone does not change it.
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

// Keys named X and Y give "X / Y"; an action without keys gives "-", so its row does not look
// empty.
std::string KeysText(const std::vector<Key>& keys) {
    std::string out;
    for (Key k : keys) out += (out.empty() ? "" : " / ") + engine::KeyName(k);
    return out.empty() ? "-" : out;
}

// Returns the first text whose object has this name, or null; a row template lacking one of its
// texts still works, since callers check.
engine::Text* TextUnder(engine::SceneObject& root, const std::string& name) {
    for (engine::Text* t : root.GetComponentsInChildren<engine::Text>(true))
        if (t->Object().Name() == name) return t;
    return nullptr;
}

}  // namespace

std::string ControlsScreen::PadButtonName(Key key) {
    switch (key) {
        case Key::PadLeftShoulder: return "LB";
        case Key::PadRightShoulder: return "RB";
        case Key::PadUp: return "d-pad up";
        case Key::PadDown: return "d-pad down";
        case Key::PadLeft: return "d-pad left";
        case Key::PadRight: return "d-pad right";
        case Key::PadLeftStick: return "left stick";
        case Key::PadRightStick: return "right stick";
        default: break;
    }
    std::string name = engine::KeyName(key);
    // rfind from position 0 tests only the start of the name: "PadA" becomes "A", and a name
    // without the prefix comes back whole.
    return name.rfind("Pad", 0) == 0 ? name.substr(3) : name;
}

void ControlsScreen::OnCreate() {
    _instance = this;
    // The page is hidden through its canvas while the object stays active, so it can still answer
    // ControlsRequested.
    if (engine::Canvas* c = GetComponent<engine::Canvas>()) c->SetEnabled(false);
    _connections.emplace_back(PauseMenu::ControlsRequested().Add([this] { Open(); }));
    if (engine::Button* b = _backButton.Get()) _connections.emplace_back(b->Clicked().Add([this] { Close(); }));
    if (engine::Button* b = _defaultsButton.Get())
        _connections.emplace_back(b->Clicked().Add([this] {
            // A capture still waiting would take the next key press and change a binding that was
            // just reset.
            KeyBindings::CancelCapture();
            KeyBindings::ResetToDefaults();
            Refresh();
            Say("Default keys restored");
        }));
}

void ControlsScreen::OnDestroy() {
    // Gives the modal canvas back and cancels a capture whose callback still holds this object.
    if (_open) Close();
    // A newer screen may have taken the slot already, and its pointer must stay.
    if (_instance == this) _instance = nullptr;
}

void ControlsScreen::BuildRows() {
    // Set before the checks, so a page that cannot be built logs its warning once and not on every
    // Open.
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
        // Rows run downwards: with a height of 40 they sit at y 0, -40 and -80. Actions skipped
        // above do not reach this line, so they leave no gap.
        y -= _rowHeight;
        if (engine::Text* label = TextUnder(row, "Label")) label->SetText(a.label.empty() ? a.action : a.label);
        Row r{a.action, TextUnder(row, "KeyText")};
        for (engine::Button* b : row.GetComponentsInChildren<engine::Button>(true)) {
            // Named after the action, so scripts and the d-pad find each row's keys.
            b->Object().SetName("ControlsKey" + a.action);
            // The closure gets its own copy of the name, so a later click does not depend on the
            // table entry still being there.
            std::string action = a.action;
            _connections.emplace_back(b->Clicked().Add([this, action] { Ask(action); }));
        }
        _rowList.push_back(std::move(r));
    }
    if (engine::Text* help = _padHelp.Get()) {
        std::string text = "Gamepad:";
        // Unlike the rows, the help also lists actions that cannot be remapped. An action labelled
        // "Block" on both shoulder buttons adds " Block LB / RB;".
        for (const ActionBinding& a : table->actions) {
            if (a.pad.empty()) continue;
            std::string buttons;
            for (Key k : a.pad) buttons += (buttons.empty() ? "" : " / ") + PadButtonName(k);
            text += " " + (a.label.empty() ? a.action : a.label) + " " + buttons + ";";
        }
        // Turns the last ";" into a full stop. With no gamepad actions it replaces the colon
        // instead, giving "Gamepad.".
        text.back() = '.';
        help->SetText(text + " Menus: d-pad, A to choose.");
    }
}

void ControlsScreen::Refresh() {
    for (Row& r : _rowList)
        if (engine::Text* t = r.keys.Get()) t->SetText(KeysText(KeyBindings::KeysOf(r.action)));
}

void ControlsScreen::Ask(const std::string& action) {
    const BindingTable* table = KeyBindings::Table();
    const ActionBinding* a = table ? table->Find(action) : nullptr;
    // Puts the real keys back in a row that an earlier, unfinished Ask left at "press a key".
    Refresh();
    for (Row& r : _rowList)
        if (r.action == action)
            if (engine::Text* t = r.keys.Get()) t->SetText("press a key");
    // Falls back to the action's own name when there is no table, no such action or an empty
    // label.
    Say("Press the new key for " + (a && !a->label.empty() ? a->label : action));
    KeyBindings::Capture(action, [this](const KeyBindings::Result& result) {
        // The texts come from the bindings and not from the result, so "press a key" goes away
        // even if nothing changed.
        Refresh();
        Say(result.message);
    });
}

void ControlsScreen::Say(const std::string& text) {
    if (engine::Text* m = _message.Get()) m->SetText(text);
}

std::string ControlsScreen::Message() const { return _message ? _message->GetText() : std::string(); }

// Gives the text as displayed, so during a capture it is "press a key" and not the bound keys. An
// action without a row gives an empty string.
std::string ControlsScreen::KeyTextOf(const std::string& action) const {
    for (const Row& r : _rowList)
        if (r.action == action && r.keys) return r.keys->GetText();
    return {};
}

void ControlsScreen::Open() {
    if (_open) return;
    if (!_built) BuildRows();
    _open = true;
    Refresh();
    Say("");
    // Has to be read before SetModalCanvas below replaces it.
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
    // A capture left pending would swallow a key pressed after the page has gone.
    KeyBindings::CancelCapture();
    engine::Canvas* c = GetComponent<engine::Canvas>();
    if (c) c->SetEnabled(false);
    // If another canvas has become modal in the meantime, it keeps that role; restoring the older
    // one would take input away from it.
    if (engine::UI::ModalCanvas() == c) engine::UI::SetModalCanvas(_previousModal.Get());
    _previousModal.Reset();
    engine::UIFocus::Clear();
    engine::Log::Info("Controls page closed");
}
