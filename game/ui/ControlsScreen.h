#pragma once
// ControlsScreen: the controls page of the pause menu. One row per action the
// player may rebind: its name and its keys. Tapping the keys asks for a new
// one; the next key pressed becomes the action's key (KeyBindings::Remap:
// saved, or refused with the reason shown, e.g. for a debug key). Below the
// rows, the gamepad's fixed buttons; "DEFAULT KEYS" restores the defaults and
// "BACK" (or Escape, or the gamepad's B) returns to the pause menu.
//
// One per scene; opened by the pause menu's ControlsRequested. While open its
// canvas is the UI's modal one; closing hands that back to whichever canvas
// had it (the pause menu).
#include <string>
#include <vector>

#include "game/controls/BindingTable.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Input.h"
#include "platform/core/Ref.h"
#include "platform/locale/LocalText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

class ControlsScreen : public engine::Component {
public:
    static ControlsScreen* Instance() { return _instance; }

    void Open();
    void Close();
    bool IsOpen() const { return _open; }
    // The shown key text of an action's row ("" when it has none).
    std::string KeyTextOf(const std::string& action) const;
    std::string Message() const;

    // Authored settings.
    engine::TemplateRef _rowTemplate;  // a row: "Label" text, "KeyButton" button with a "KeyText" text
    engine::Ref<engine::SceneObject> _rows;
    engine::Ref<engine::Text> _message, _padHelp;
    engine::Ref<engine::Button> _defaultsButton, _backButton;
    float _rowHeight = 56;

    // A gamepad button as the player knows it: "A", "LB", "d-pad up", "Start".
    static engine::TextArg PadButtonName(engine::Key key);
    // The line under the rows: every action's gamepad buttons.
    static engine::LocalText PadHelp(const BindingTable& table);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Row {
        std::string action;
        engine::Ref<engine::Text> keys;
    };
    void BuildRows();
    void Refresh();
    void Ask(const std::string& action);
    void Say(const engine::LocalText& text);

    static inline ControlsScreen* _instance = nullptr;
    bool _open = false;
    bool _built = false;
    std::vector<Row> _rowList;
    engine::Ref<engine::Canvas> _previousModal;
    std::vector<engine::ScopedConnection> _connections;
};
