#pragma once
// DebugUI: panels of the debug overlay, and whether it is showing.
//
// Panels are callbacks that draw immediate-mode widgets (include <imgui.h>
// in the .cpp that draws them); each is drawn in a window of its own name,
// in the order added, on every frame the overlay is open. Registering works
// in any run; panels are only drawn while a DebugOverlay exists, which needs
// a real window, so headless runs never draw them.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class DebugUI {
public:
    using PanelId = long;
    using Panel = std::function<void()>;

    static PanelId AddPanel(std::string name, Panel draw);
    static void RemovePanel(PanelId id);  // unknown ids are ignored
    static std::vector<std::string> PanelNames();

    // True while an overlay exists (windowed runs only).
    static bool Available();
    // Open: drawn and taking the pointer and keys it is over. Always false
    // without an overlay.
    static bool IsOpen();
    static void SetOpen(bool open);
    static void ToggleOpen() { SetOpen(!IsOpen()); }

    // For the overlay: hands every panel to `each` (which opens its window), in order.
    static void DrawPanels(const std::function<void(const std::string& name, const Panel& draw)>& each);
    static void SetAvailable(bool available);
};

}  // namespace engine
