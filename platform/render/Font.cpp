#include "platform/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Library initialisation is counted by SDL_ttf itself; every Font holds one count.
bool InitTtf() {
    if (TTF_Init() != 0) {
        Log::Warning(std::string("Text engine unavailable: ") + TTF_GetError());
        return false;
    }
    return true;
}

// Width estimate for fonts that could not be opened: wide glyphs (CJK and
// other multi-byte characters) take the full size, the rest a bit over half.
float EstimateWidth(std::string_view utf8, int size) {
    float w = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        w += len == 1 ? size * 0.55f : static_cast<float>(size);
        i += static_cast<std::size_t>(len);
    }
    return std::ceil(w);
}

}  // namespace

const std::string& Font::DefaultPath() {
    static const std::string path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    return path;
}

const std::string& Font::LatinPath() {
    static const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}

std::string Font::ResolvePath(const std::string& nameOrPath) {
    if (nameOrPath.empty() || nameOrPath == "default") return DefaultPath();
    if (nameOrPath == "latin") return LatinPath();
    return nameOrPath;
}

Font::Font(std::string path, int pixelSize) : _path(ResolvePath(path)), _size(std::clamp(pixelSize, 1, 512)) {
    if (!InitTtf()) return;
    TTF_Font* face = TTF_OpenFont(_path.c_str(), _size);
    if (!face) {
        // Each missing file is reported once per run, not once per size.
        static std::set<std::string> reported;
        if (reported.insert(_path).second)
            Log::Warning("Cannot open the font " + _path + " (text sizes are estimated): " + TTF_GetError());
        TTF_Quit();
        return;
    }
    _face = face;
}

Font::~Font() {
    if (_face) {
        TTF_CloseFont(static_cast<TTF_Font*>(_face));
        TTF_Quit();
    }
}

int Font::LineHeight() const {
    if (_face) return TTF_FontLineSkip(static_cast<TTF_Font*>(_face));
    return static_cast<int>(std::ceil(_size * 1.2f));
}

int Font::Ascent() const {
    if (_face) return TTF_FontAscent(static_cast<TTF_Font*>(_face));
    return static_cast<int>(std::ceil(_size * 0.9f));
}

Vec2 Font::MeasureLine(std::string_view utf8) const {
    if (utf8.empty()) return {0, static_cast<float>(LineHeight())};
    if (_face) {
        std::string text(utf8);  // the library wants a terminated string
        int w = 0, h = 0;
        if (TTF_SizeUTF8(static_cast<TTF_Font*>(_face), text.c_str(), &w, &h) == 0)
            return {static_cast<float>(w), static_cast<float>(std::max(h, LineHeight()))};
    }
    return {EstimateWidth(utf8, _size), static_cast<float>(LineHeight())};
}

Vec2 Font::Measure(std::string_view utf8) const {
    float width = 0;
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = utf8.find('\n', start);
        std::string_view line = utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        width = std::max(width, MeasureLine(line).x);
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {width, static_cast<float>(lines * LineHeight())};
}

}  // namespace engine
