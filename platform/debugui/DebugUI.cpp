/*
 * Keeps the process-wide list of debug panels and the two flags that say whether an overlay exists
 * and whether it is open. Panels can be added at any time; the overlay reads them through
 * DrawPanels.
 */
#include "platform/debugui/DebugUI.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

namespace {
struct PanelEntry {
    DebugUI::PanelId id;
    std::string name;
    DebugUI::Panel draw;
};
// Built on first use, so a panel added during static initialisation finds a ready list.
std::vector<PanelEntry>& Panels() {
    static std::vector<PanelEntry> panels;
    return panels;
}
DebugUI::PanelId gNextId = 1;
bool gAvailable = false;
bool gOpen = false;
}  // namespace

DebugUI::PanelId DebugUI::AddPanel(std::string name, Panel draw) {
    PanelId id = gNextId++;
    Panels().push_back({id, std::move(name), std::move(draw)});
    return id;
}

void DebugUI::RemovePanel(PanelId id) {
    std::erase_if(Panels(), [id](const PanelEntry& p) { return p.id == id; });
}

std::vector<std::string> DebugUI::PanelNames() {
    std::vector<std::string> out;
    for (auto& p : Panels()) out.push_back(p.name);
    return out;
}

bool DebugUI::Available() { return gAvailable; }
// SetOpen(true) without an overlay is remembered and takes effect once one becomes available.
bool DebugUI::IsOpen() { return gAvailable && gOpen; }

void DebugUI::SetOpen(bool open) { gOpen = open; }

void DebugUI::SetAvailable(bool available) {
    gAvailable = available;
    if (!available) gOpen = false;
}

void DebugUI::DrawPanels(const std::function<void(const std::string&, const Panel&)>& each) {
    // A panel removed during the loop is still drawn this time; one added waits for the next call.
    auto panels = Panels();  // a panel may add or remove panels
    for (auto& p : panels) {
        try {
            each(p.name, p.draw);
        } catch (const std::exception& e) {
            Log::Error("Debug panel '" + p.name + "' failed: " + e.what());
        }
    }
}

}  // namespace engine
