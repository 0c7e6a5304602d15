/*
 * Holds the skin layers and answers slot lookups from them, the last layer first. The operations
 * that change the list have incoming skins check their graphics, store them and then refresh the
 * skin components. UpdateSkinGraphic is different: it writes into an entry in place and starts no
 * refresh.
 */
#include "services/abtest/UISkinManager.h"

#include <algorithm>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "services/abtest/ABTestTypes.h"
#include "services/abtest/UISkinComponent.h"

namespace {
void Check(const std::vector<UISkinManager::SkinPtr>& skins) {
    for (const auto& s : skins)
        if (s) s->CheckGraphics();
}
}  // namespace

void UISkinManager::OnCreate() { Check(_currentSkins); }

UISkin::ImageGraphic* UISkinManager::GetImage(UISkin::UISkinGraphic graphic) const {
    // With layers [A, B] that both have the slot, B's entry is returned; A is asked only when B is
    // null or its Get returns null.
    for (auto it = _currentSkins.rbegin(); it != _currentSkins.rend(); ++it)
        if (*it)
            if (auto* entry = (*it)->Get(graphic)) return entry;
    return nullptr;
}

void UISkinManager::SetSkins(std::vector<SkinPtr> skins) {
    _currentSkins = std::move(skins);
    Check(_currentSkins);
    RefreshAll();
}

// A null skin gives a list with one null entry, not an empty list.
void UISkinManager::SetSkin(SkinPtr skin) { SetSkins({std::move(skin)}); }

void UISkinManager::ReplaceSkin(int index, SkinPtr skin) {
    if (skin) skin->CheckGraphics();
    if (_currentSkins.empty()) {
        _currentSkins.push_back(std::move(skin));
    } else {
        // std::clamp needs its lower bound not to exceed the upper one, hence the separate empty
        // case. With three skins, index 7 replaces entry 2 and index -1 replaces entry 0.
        const int last = static_cast<int>(_currentSkins.size()) - 1;
        _currentSkins[static_cast<std::size_t>(std::clamp(index, 0, last))] = std::move(skin);
    }
    RefreshAll();
}

void UISkinManager::AddSkin(std::vector<SkinPtr> skins) {
    Check(skins);
    // `skins` is a separate copy, so even passing CurrentSkin() does not insert the list into
    // itself.
    _currentSkins.insert(_currentSkins.end(), skins.begin(), skins.end());
    RefreshAll();
}

void UISkinManager::UpdateSkinGraphic(UISkin::UISkinGraphic graphic, const UISkinSprite& sprite, engine::Color color) {
    if (auto* entry = GetImage(graphic)) {
        entry->GraphicSprite = sprite;
        entry->GraphicColor = color;
    }
}

void UISkinManager::RefreshAll() {
    engine::Log::Info("Refreshing UI Skins");
    if (!engine::Engine::Exists()) return;
    for (UISkinComponent* c : engine::FindComponents<UISkinComponent>(true)) c->Refresh();
}

std::string UISkinManager::SkinListText() const {
    std::string text = "[";
    for (std::size_t i = 0; i < _currentSkins.size(); ++i) {
        if (i) text += ", ";
        text += _currentSkins[i] ? _currentSkins[i]->Name() : "null";
    }
    return text + "]";
}

void RegisterUISkinManagerTypes() {
    engine::RegisterComponent<UISkinManager>("UISkinManager").Field("_currentSkins", &UISkinManager::_currentSkins);
}
