#pragma once
// OptionsPanel: the debug overlay's options tab. An options container hands
// it a list of options (commands and properties); the panel shows them
// grouped by category and, inside a group, by sort priority (lower first;
// equal priorities keep the order given). Groups are ordered by their lowest
// priority, then by name. Options without a category fall into "Default".
//
// A command is a button; a property is an editable field (whole number,
// switch) or, without a setter, a read-only value. Find(name) reaches an
// option without the overlay (tools, tests, scripted runs).
#include <functional>
#include <string>
#include <vector>

#include "platform/debugui/DebugUI.h"

namespace engine {

struct DebugOption {
    enum class Kind { Command, Int, Bool, Text };

    std::string name;
    std::string category;  // "" = the default group
    int sort = 0;
    Kind kind = Kind::Command;
    std::function<void()> invoke;               // commands
    std::function<int()> getInt;                // Int
    std::function<void(int)> setInt;            // Int; none = read-only
    std::function<bool()> getBool;              // Bool
    std::function<void(bool)> setBool;          // Bool; none = read-only
    std::function<std::string()> getText;       // Text (always read-only)

    static DebugOption Command(std::string name, std::string category, int sort, std::function<void()> invoke);
};

class OptionsPanel {
public:
    static constexpr const char* DefaultCategory = "Default";
    static constexpr const char* PanelName = "Options";

    struct Group {
        std::string category;
        std::vector<const DebugOption*> options;
    };
    static std::vector<Group> Arrange(const std::vector<DebugOption>& options);

    // Adds a container's options to the overlay's "Options" panel; the
    // returned id removes them again.
    static DebugUI::PanelId AddContainer(std::vector<DebugOption> options);
    static void RemoveContainer(DebugUI::PanelId id);
    // The first registered option of that name, or null.
    static const DebugOption* Find(const std::string& name);

    // Uses an option as the overlay does: a command runs, a whole-number
    // property is set to `value`, a switch is turned on (`value` not 0) or
    // off. False when no option has that name or it has no such use.
    static bool Use(const std::string& name, int value);
    // Told of every use (the overlay's and Use's) before it happens; a
    // recorder of the run listens here. One at a time; none to stop.
    static void SetUseObserver(std::function<void(const std::string& name, int value)> observer);

    // Draws the options as immediate-mode widgets (inside an open window).
    static void Draw(const std::vector<DebugOption>& options);
};

}  // namespace engine
