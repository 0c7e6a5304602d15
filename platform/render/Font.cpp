/*
 * Measures UTF-8 text and reports the glyphs a font lacks, using SDL_ttf when the file opens and
 * estimates when it does not. Fonts of the same resolved path share one Face through a map of weak
 * pointers, so the face closes when its last owner goes. That face holds one size at a time, so
 * code here reaches the handle through Face::At, which sets the caller's size first. Measure
 * splits text into lines and passes each to MeasureLine, which remembers results per Font.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "platform/core/EngineScoped.h"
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
    // A byte that cannot lead a sequence counts as one narrow character, so the loop moves on even
    // through malformed text. At size 16, "A" plus one three-byte character gives 8.8 + 16 = 24.8,
    // rounded up to 25.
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

const std::string& Font::LatinBoldPath() {
    static const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    return path;
}

std::string Font::ResolvePath(const std::string& nameOrPath) {
    if (nameOrPath.empty() || nameOrPath == "default" || nameOrPath == "cjk") return DefaultPath();
    if (nameOrPath == "latin") return LatinPath();
    if (nameOrPath == "latin-bold") return LatinBoldPath();
    return nameOrPath;
}

struct Font::Face {
    TTF_Font* font = nullptr;
    int size = 0;  // the size the face is set to now

    // The font must be closed before TTF_Quit gives back this face's count, since that call may
    // shut the library down.
    ~Face() {
        if (font) {
            TTF_CloseFont(font);
            TTF_Quit();
        }
    }
    TTF_Font* At(int pixelSize) {
        // The size is recorded only when the change succeeds, so a failed change is tried again on
        // the next call.
        if (font && size != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) size = pixelSize;
        return font;
    }
};

namespace {

constexpr std::size_t SizeCacheLimit = 4096;  // lines remembered per font before starting over

std::unordered_map<std::string, std::weak_ptr<Font::Face>>& OpenFaces() {
    static std::unordered_map<std::string, std::weak_ptr<Font::Face>> faces;
    return faces;
}

// Returns the live face for a path at whatever size it was last set to; `size` matters only when
// the file is opened now. Callers therefore still go through At. Null means the library or the
// file could not be opened.
std::shared_ptr<Font::Face> FaceFor(const std::string& path, int size) {
    auto& faces = OpenFaces();
    if (auto it = faces.find(path); it != faces.end())
        if (auto face = it->second.lock()) return face;
    if (!InitTtf()) return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        // Each missing file is reported once per run, not once per size.
        struct Reported {
            std::set<std::string> paths;
        };
        if (EngineScoped<Reported>::Get().paths.insert(path).second)
            Log::Warning("Cannot open the font " + path + " (text sizes are estimated): " + TTF_GetError());
        // Gives back the count InitTtf took, as no Face exists to do it. It comes after the
        // warning, which still reads the library's error text.
        TTF_Quit();
        return nullptr;
    }
    auto face = std::make_shared<Font::Face>();
    face->font = font;
    face->size = size;
    // Overwrites an expired entry left by an earlier face of this path; entries are not erased
    // when a face closes.
    faces[path] = face;
    return face;
}

}  // namespace

Font::Font(std::string path, int pixelSize) : _path(ResolvePath(path)), _size(std::clamp(pixelSize, 1, 512)) {
    _face = FaceFor(_path, _size);
    if (TTF_Font* f = _face ? _face->At(_size) : nullptr) {
        _lineHeight = TTF_FontLineSkip(f);
        _ascent = TTF_FontAscent(f);
    } else {
        _face.reset();
        // Without a face the metrics come from the size alone: 16 pixels give a line height of 20
        // (19.2 rounded up) and an ascent of 15 (14.4 rounded up).
        _lineHeight = static_cast<int>(std::ceil(_size * 1.2f));
        _ascent = static_cast<int>(std::ceil(_size * 0.9f));
    }
}

Font::~Font() = default;

int Font::OpenFaceCount() {
    int n = 0;
    // Entries outlive their faces, so the map's size would count closed files too.
    for (auto& [path, face] : OpenFaces()) n += face.expired() ? 0 : 1;
    return n;
}

void* Font::NativeHandle() const { return _face ? _face->At(_size) : nullptr; }

int Font::LineHeight() const { return _lineHeight; }

int Font::Ascent() const { return _ascent; }

Vec2 Font::MeasureLine(std::string_view utf8) const {
    if (utf8.empty()) return {0, static_cast<float>(LineHeight())};
    std::string text(utf8);  // the library wants a terminated string
    if (auto it = _sizes.find(text); it != _sizes.end()) return it->second;
    // The estimate stands unless the library measures the line successfully below.
    Vec2 size{EstimateWidth(utf8, _size), static_cast<float>(LineHeight())};
    if (_face) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(_face->At(_size), text.c_str(), &w, &h) == 0)
            size = {static_cast<float>(w), static_cast<float>(std::max(h, LineHeight()))};
    }
    // Cleared before inserting, so the newest line is always kept and the map never exceeds the
    // limit.
    if (_sizes.size() >= SizeCacheLimit) _sizes.clear();
    _sizes.emplace(std::move(text), size);
    return size;
}

Vec2 Font::Measure(std::string_view utf8) const {
    float width = 0;
    int lines = 0;
    ForEachTextLine(utf8, [&](std::string_view line, int) {
        width = std::max(width, MeasureLine(line).x);
        ++lines;
    });
    // A trailing '\n' adds an empty line: "ab\n" is two line heights tall.
    return {width, static_cast<float>(lines * LineHeight())};
}

std::vector<std::uint32_t> Font::MissingGlyphs(std::string_view utf8) const {
    std::vector<std::uint32_t> missing;
    TTF_Font* font = _face ? _face->At(_size) : nullptr;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
        // Bytes E4 B8 AD start as 0x4, then take in 0x38 and 0x2D to give 0x4E2D.
        std::uint32_t cp = len == 1 ? lead : lead & (0x7F >> len);
        for (std::size_t k = 1; k < len && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += len;
        if (cp == '\n' || cp == '\t' || cp == '\r') continue;
        if (font && TTF_GlyphIsProvided32(font, cp)) continue;
        if (std::find(missing.begin(), missing.end(), cp) == missing.end()) missing.push_back(cp);
    }
    return missing;
}

}  // namespace engine
