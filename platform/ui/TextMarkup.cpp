/*
 * Copies the text byte by byte, leaves out link tags and records each link as a range of the
 * output built so far. Only one link is open at a time, so an opening tag inside a link is copied
 * as plain text.
 */
#include "platform/ui/TextMarkup.h"

namespace engine {

ParsedText ParseTextMarkup(const std::string& markup) {
    ParsedText out;
    const std::string open = "<link=";
    const std::string close = "</link>";
    bool inLink = false;
    std::size_t i = 0;
    auto finishLink = [&] {
        TextLink& l = out.links.back();
        // One shown byte before the link and two inside it give begin 1 and end 3.
        l.end = out.shown.size();
        l.text = out.shown.substr(l.begin, l.end - l.begin);
        inLink = false;
    };
    while (i < markup.size()) {
        if (!inLink && markup.compare(i, open.size(), open) == 0) {
            std::size_t gt = markup.find('>', i + open.size());
            // Without a closing bracket this is no tag, and its characters are copied as text.
            if (gt != std::string::npos) {
                std::string id = markup.substr(i + open.size(), gt - i - open.size());
                // The size check keeps a lone quote mark from counting as both the opening and the
                // closing one.
                if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
                    id = id.substr(1, id.size() - 2);
                out.links.push_back({id, out.shown.size(), out.shown.size(), {}});
                inLink = true;
                i = gt + 1;
                continue;
            }
        }
        if (inLink && markup.compare(i, close.size(), close) == 0) {
            finishLink();
            i += close.size();
            continue;
        }
        out.shown.push_back(markup[i++]);
    }
    if (inLink) finishLink();
    return out;
}

}  // namespace engine
