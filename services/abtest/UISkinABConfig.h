#pragma once
// UISkinABConfig: picks the skin list of a skin manager by A/B parameter.
// `_skinLists` are the candidates in priority order; a new component has one
// entry ("default", 0, no skins).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "services/abtest/ABManageable.h"
#include "services/abtest/UISkin.h"

class UISkinManager;

class UISkinABConfig : public ABManageable {
public:
    struct SkinList {
        std::string Keyword;
        int TargetValue = 0;
        std::vector<std::shared_ptr<UISkin>> Skins;
    };

    void Apply(const engine::RemoteValues& parameters) override;

    engine::Ref<UISkinManager> _skinManager;  // authored
    std::vector<SkinList> _skinLists{SkinList{"default", 0, {}}};  // authored
};
