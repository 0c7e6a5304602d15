/*
 * Looks up texts by key, parses their numbered placeholders and registers the record types that
 * content files are read into. The "strings" reader runs the placeholder parser on each text, so
 * malformed braces are reported at load time.
 */
#include "platform/locale/StringTable.h"

#include "platform/content/TypeRegistry.h"

namespace engine {

// The pointer refers into the table's own map, so it must not outlive the table.
const std::string* StringTable::Find(const std::string& key) const {
    auto it = strings.find(key);
    return it == strings.end() ? nullptr : &it->second;
}

// Returns the indexes in order of appearance, repeats included: "{1} {0} {1}" gives 1, 0, 1.
// Scanning goes on after a problem, but only the first is kept, so `problem` must start empty.
std::vector<int> StringTable::Placeholders(const std::string& text, std::string* problem) {
    std::vector<int> out;
    auto fail = [&](const std::string& why) {
        if (problem && problem->empty()) *problem = why;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') {
            fail("a '}' at byte " + std::to_string(i) + " closes no placeholder");
            continue;
        }
        if (text[i] != '{') continue;
        std::size_t j = i + 1;
        // At most three digits are read, as in ResolveWith, so "{1234}" is reported.
        int index = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i <= 3) index = index * 10 + (text[j++] - '0');
        if (j == i + 1 || j >= text.size() || text[j] != '}') {
            fail("a '{' at byte " + std::to_string(i) + " opens no placeholder (write {0}, {1}, ...)");
            continue;
        }
        out.push_back(index);
        i = j;
    }
    return out;
}

void RegisterStringTableTypes() {
    RegisterRecord<NumberFormat>("NumberFormat")
        .Field("group", &NumberFormat::group)
        .Field("decimal", &NumberFormat::decimal);
    RegisterRecord<StringTable>("StringTable")
        .Field("language", &StringTable::language)
        .Field("name", &StringTable::name)
        .Field("numbers", &StringTable::numbers)
        .Field("fonts", &StringTable::fonts)
        .Custom("strings", [](StringTable& table, const ContentJson& j, ReadContext& ctx) {
            ReadValue(table.strings, j, ctx);
            for (const auto& [key, text] : table.strings) {
                // Entered before the checks so that a failure is tied to its key.
                auto scope = ctx.Enter(key);
                if (key.empty()) ctx.Fail("a text needs a key");
                std::string problem;
                StringTable::Placeholders(text, &problem);
                if (!problem.empty()) ctx.Fail(problem);
            }
        });
    RegisterRecord<LanguageSet>("LanguageSet")
        .Field("fallback", &LanguageSet::fallback)
        .Field("tables", &LanguageSet::tables);
}

}  // namespace engine
