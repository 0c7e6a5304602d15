#pragma once
// FontABConfig: picks the font of a set of text widgets by A/B parameter.
// `_keywords` are the candidates in priority order; a new component has one
// entry ("default", 0, no font). A font is a face ("default", "bold": each
// language draws it with a font of its own, see Localization::FontFor), a
// font name ("latin", "cjk") or the path of a font file.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "services/abtest/ABManageable.h"

class FontABConfig : public ABManageable {
public:
    struct FontKeyword {
        std::string Keyword;
        int Value = 0;
        std::string Font;  // empty: no font (the widgets keep theirs)
    };

    void Apply(const engine::RemoteValues& parameters) override;
    void ChangeAllFonts(const std::string& font);

    std::vector<engine::Ref<engine::Text>> _changeableFonts;          // authored
    std::vector<FontKeyword> _keywords{FontKeyword{"default", 0, {}}};  // authored
};
