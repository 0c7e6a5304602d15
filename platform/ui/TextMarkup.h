#pragma once
// Link markup inside UI texts: `<link="id">shown text</link>` (the quotes
// are optional). Parsing gives the text as shown and where each link sits in
// it. Any other angle-bracket text is shown as written; an unclosed link runs
// to the end of the text.
#include <string>
#include <vector>

namespace engine {

struct TextLink {
    std::string id;
    std::size_t begin = 0;  // byte range in the shown text
    std::size_t end = 0;
    std::string text;       // the shown text of the link
};

struct ParsedText {
    std::string shown;
    std::vector<TextLink> links;
};

ParsedText ParseTextMarkup(const std::string& markup);

}  // namespace engine
