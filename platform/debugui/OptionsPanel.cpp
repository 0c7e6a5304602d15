/*
 * Keeps the registered option lists, orders them for display and turns widget input into calls on
 * the options' callbacks. Adding a list registers a panel whose callback draws it, and records it
 * for lookup by name. Both routes to an option, a widget in the overlay or a use by name, end in
 * Apply, so the observer hears of either. The lists and the observer are process-wide state held
 * in function-local statics.
 */
#include "platform/debugui/OptionsPanel.h"

#include <imgui.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>

namespace engine {

namespace {
// Shares ownership of the list with the panel's callback, so both work on the same option objects.
struct Container {
    DebugUI::PanelId id;
    std::shared_ptr<std::vector<DebugOption>> options;
};
std::vector<Container>& Containers() {
    static std::vector<Container> containers;
    return containers;
}

std::function<void(const std::string&, int)>& UseObserver() {
    static std::function<void(const std::string&, int)> observer;
    return observer;
}

// Picks the action before doing anything: an option without the matching callback returns false
// and the observer is not told.
bool Apply(const DebugOption& o, int value) {
    std::function<void()> use;
    switch (o.kind) {
        case DebugOption::Kind::Command:
            if (o.invoke) use = o.invoke;
            break;
        case DebugOption::Kind::Int:
            if (o.setInt) use = [&o, value] { o.setInt(value); };
            break;
        case DebugOption::Kind::Bool:
            if (o.setBool) use = [&o, value] { o.setBool(value != 0); };
            break;
        case DebugOption::Kind::Text: break;
    }
    if (!use) return false;
    // The observer gets the raw value: Use("x", 5) on a switch reports 5, while the setter
    // receives true.
    if (UseObserver()) UseObserver()(o.name, value);
    use();
    return true;
}
}  // namespace

DebugOption DebugOption::Command(std::string name, std::string category, int sort, std::function<void()> invoke) {
    DebugOption o;
    o.name = std::move(name);
    o.category = std::move(category);
    o.sort = sort;
    o.kind = Kind::Command;
    o.invoke = std::move(invoke);
    return o;
}

// The groups point into `options`, so that vector must outlive the result and stay unmodified
// meanwhile.
std::vector<OptionsPanel::Group> OptionsPanel::Arrange(const std::vector<DebugOption>& options) {
    std::vector<Group> groups;
    for (const DebugOption& o : options) {
        const std::string category = o.category.empty() ? DefaultCategory : o.category;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.category == category; });
        if (it == groups.end()) it = groups.insert(groups.end(), Group{category, {}});
        it->options.push_back(&o);
    }
    // A group is created together with its first option, so INT_MAX is only the starting value for
    // the minimum.
    auto lowest = [](const Group& g) {
        int m = INT_MAX;
        for (const DebugOption* o : g.options) m = std::min(m, o->sort);
        return m;
    };
    for (Group& g : groups)
        std::stable_sort(g.options.begin(), g.options.end(),
                         [](const DebugOption* a, const DebugOption* b) { return a->sort < b->sort; });
    // With sorts {5, 1} in "Video" and {1} in "Audio", both lowest values are 1, so the name
    // decides and "Audio" comes first.
    std::stable_sort(groups.begin(), groups.end(), [&](const Group& a, const Group& b) {
        const int la = lowest(a), lb = lowest(b);
        return la != lb ? la < lb : a.category < b.category;
    });
    return groups;
}

DebugUI::PanelId OptionsPanel::AddContainer(std::vector<DebugOption> options) {
    auto shared = std::make_shared<std::vector<DebugOption>>(std::move(options));
    DebugUI::PanelId id = DebugUI::AddPanel(PanelName, [shared] { Draw(*shared); });
    Containers().push_back({id, shared});
    return id;
}

void OptionsPanel::RemoveContainer(DebugUI::PanelId id) {
    DebugUI::RemovePanel(id);
    std::erase_if(Containers(), [id](const Container& c) { return c.id == id; });
}

// Searches in registration order, not display order. The pointer refers into a container's list,
// so don't keep it past RemoveContainer.
const DebugOption* OptionsPanel::Find(const std::string& name) {
    for (const Container& c : Containers())
        for (const DebugOption& o : *c.options)
            if (o.name == name) return &o;
    return nullptr;
}

// Where names repeat, this reaches only the first match, whereas a widget acts on the very option
// it was drawn for.
bool OptionsPanel::Use(const std::string& name, int value) {
    const DebugOption* o = Find(name);
    return o && Apply(*o, value);
}

void OptionsPanel::SetUseObserver(std::function<void(const std::string& name, int value)> observer) {
    UseObserver() = std::move(observer);
}

void OptionsPanel::Draw(const std::vector<DebugOption>& options) {
    // Wide enough for the longest names; the tester may resize it.
    ImGui::SetWindowSize(ImVec2(360, 0), ImGuiCond_FirstUseEver);
    for (const Group& g : Arrange(options)) {
        // A collapsed group is skipped before its PushID, which keeps pushes and pops balanced.
        if (!ImGui::CollapsingHeader(g.category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        // The category's id scope lets options in different groups share a name without their
        // widgets clashing.
        ImGui::PushID(g.category.c_str());
        for (const DebugOption* o : g.options) {
            ImGui::PushID(o->name.c_str());
            switch (o->kind) {
                case DebugOption::Kind::Command:
                    if (ImGui::Button(o->name.c_str())) Apply(*o, 0);
                    break;
                case DebugOption::Kind::Int: {
                    // Edits go to a local copy that is read afresh on each draw, so a value the
                    // setter adjusts shows up on the next one.
                    int v = o->getInt ? o->getInt() : 0;
                    if (o->setInt) {
                        ImGui::SetNextItemWidth(110);
                        if (ImGui::InputInt(o->name.c_str(), &v)) Apply(*o, v);
                    } else {
                        ImGui::Text("%s: %d", o->name.c_str(), v);
                    }
                    break;
                }
                case DebugOption::Kind::Bool: {
                    bool v = o->getBool ? o->getBool() : false;
                    if (o->setBool) {
                        if (ImGui::Checkbox(o->name.c_str(), &v)) Apply(*o, v ? 1 : 0);
                    } else {
                        ImGui::Text("%s: %s", o->name.c_str(), v ? "true" : "false");
                    }
                    break;
                }
                case DebugOption::Kind::Text:
                    // The temporary string from getText lives until the end of this statement, so
                    // its c_str() stays valid during the call.
                    ImGui::Text("%s: %s", o->name.c_str(), o->getText ? o->getText().c_str() : "");
                    break;
            }
            ImGui::PopID();
        }
        ImGui::PopID();
    }
}

}  // namespace engine
