#pragma once
// A font face at one pixel size, from a font file (.ttf or .ttc).
//
// Fonts are handed out by Renderer::GetFont (a small cache: asking again for
// the same file and size gives the same Font). The text engine has no glyph
// fallback, so one font must hold every glyph a text uses. The fonts the
// game ships with are known by name, so that content never spells a path
// (and a build that packs its fonts elsewhere changes only this file):
//   "cjk"        Latin and Chinese glyphs (WenQuanYi Micro Hei)
//   "latin"      Latin glyphs (DejaVu Sans)
//   "latin-bold" the same, bold
//   "default"    the same as "cjk": a face that can draw any text the game
//                shows, for texts that no language picks a font for.
//
// Measuring works without a window (headless runs measure like windowed
// ones). When the file cannot be opened, the font still answers with an
// estimate from its size, and Valid() is false.
//
// All sizes of one file share a single opened face (a CJK collection costs
// megabytes per face): each Font sets the face to its own size when it
// measures or hands out the native handle. Widths of lines already measured
// are remembered, so laying out unchanged text each frame asks the face
// nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Font {
public:
    static const std::string& DefaultPath();  // Latin + CJK
    static const std::string& LatinPath();
    static const std::string& LatinBoldPath();
    // The file of a font name above; anything else is taken as a file path.
    static std::string ResolvePath(const std::string& nameOrPath);

    Font(std::string path, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return _path; }
    int PixelSize() const { return _size; }
    bool Valid() const { return _face != nullptr; }

    int LineHeight() const;  // distance between baselines of two lines
    int Ascent() const;
    // Width and height in pixels of one line of UTF-8 text (no line breaks).
    Vec2 MeasureLine(std::string_view utf8) const;
    // Width of the widest line and the height of all lines; '\n' breaks lines.
    Vec2 Measure(std::string_view utf8) const;
    // The code points of `utf8` this font has no glyph for (each once, in
    // order of appearance; line breaks and tabs need none). Every character
    // counts as missing when the file could not be opened.
    std::vector<std::uint32_t> MissingGlyphs(std::string_view utf8) const;

    // Backend use only: the library's font handle (a TTF_Font*) set to this
    // font's size, or null. Valid until a font of another size of the same
    // file is used.
    void* NativeHandle() const;

    // How many faces are open across all fonts (one per file in use).
    static int OpenFaceCount();

    struct Face;  // one opened file, shared by every size

private:
    std::string _path;
    int _size;
    std::shared_ptr<Face> _face;
    int _lineHeight = 0, _ascent = 0;
    mutable std::unordered_map<std::string, Vec2> _sizes;  // of lines measured before
};

using FontPtr = std::shared_ptr<Font>;

// Calls `f(line, index)` for each line of `utf8`, split at '\n' (an empty
// text is one empty line): what measuring and drawing a text walk through.
template <class F>
void ForEachTextLine(std::string_view utf8, F&& f) {
    std::size_t start = 0;
    for (int index = 0;; ++index) {
        const std::size_t end = utf8.find('\n', start);
        f(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), index);
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace engine
