/*
 * Turns a string or a localization key into measured, placed lines. The lookup, the markup parse,
 * the fitted size and the line breaks run when something first needs them, and each keeps its last
 * result for reuse. LayOut picks the font size and places the lines; drawing, link hits, bounds
 * and the checks in Problems work from its result, with CurrentArgs supplying the rectangle and
 * scale outside Draw. RestingWidth measures on its own path, without the element's scale. Line and
 * link ranges are byte offsets into the shown text, not into the authored string.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/locale/Localization.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// Reads the length of a UTF-8 sequence from the high bits of its first byte: 0xE4 shifted right by
// 4 is 0xE, so three bytes.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte: step over it alone
}

// Joins the payload bits of one sequence: E4 BD A0 gives 0x4000 + 0xF40 + 0x20 = U+4F60. A
// sequence cut off by the end of the string gives U+FFFD, which BreaksAnywhere accepts, so it
// becomes a token of its own.
std::uint32_t CodePointAt(const std::string& s, std::size_t i, std::size_t len) {
    auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + k])); };
    if (i + len > s.size()) return 0xFFFD;
    switch (len) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

// CJK and other wide scripts break between any two characters.
bool BreaksAnywhere(std::uint32_t cp) { return cp >= 0x2E80; }

// Closing marks of Chinese text never begin a line: they stay with the
// character before them.
bool NeverStartsALine(std::uint32_t cp) {
    switch (cp) {
        case 0x3001: case 0x3002: case 0x3009: case 0x300B: case 0x300D: case 0x300F: case 0x3011:
        case 0xFF01: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F:
            return true;
        default:
            return false;
    }
}

// A half-open byte range of the string; space marks a run of spaces or tabs, which may be dropped
// at a line's end.
struct Token {
    std::size_t begin, end;
    bool space;
};

// Words, single wide characters and runs of spaces of one paragraph.
std::vector<Token> Tokenize(const std::string& s, std::size_t begin, std::size_t end) {
    std::vector<Token> out;
    std::size_t i = begin;
    while (i < end) {
        std::size_t len = CodePointLength(static_cast<unsigned char>(s[i]));
        std::uint32_t cp = CodePointAt(s, i, len);
        if (cp == ' ' || cp == '\t') {
            std::size_t j = i;
            while (j < end && (s[j] == ' ' || s[j] == '\t')) ++j;
            out.push_back({i, j, true});
            i = j;
        } else if (BreaksAnywhere(cp)) {
            // A closing mark is merged into the token it touches, be it a wide character or a
            // word, so no break can fall between them. At the start of a paragraph or after a
            // space there is nothing to join, and it gets its own token.
            if (NeverStartsALine(cp) && !out.empty() && !out.back().space && out.back().end == i)
                out.back().end = std::min(end, i + len);
            else
                out.push_back({i, std::min(end, i + len), false});
            // A broken sequence can claim more bytes than the paragraph has; the token's end is
            // clamped for that, and stepping past end here just stops the loop.
            i += len;
        } else {
            // The first character is neither a space nor wide, so this run takes at least one
            // character and the outer loop moves on.
            std::size_t j = i;
            while (j < end) {
                std::size_t l = CodePointLength(static_cast<unsigned char>(s[j]));
                std::uint32_t c = CodePointAt(s, j, l);
                if (c == ' ' || c == '\t' || BreaksAnywhere(c)) break;
                j += l;
            }
            out.push_back({i, std::min(j, end), false});
            i = j;
        }
    }
    return out;
}

}  // namespace

// Plain text replaces any key. Leaving a key goes through even when the strings match, because
// _text was then only the cached result of the lookup.
void Text::SetText(std::string text) {
    const bool keyed = !_key.empty();
    _key.clear();
    _args.clear();
    if (!keyed && text == _text) return;
    _text = std::move(text);
    // RestingWidth compares this counter to tell whether its stored width is still good, so a
    // setter that can change the measured text has to raise it.
    ++_version;
}

void Text::SetKey(std::string key, std::vector<TextArg> args) {
    if (key == _key && args == _args) return;
    _key = std::move(key);
    _args = std::move(args);
    // Makes the next Resolve look the text up again although the language has not changed. This
    // relies on Generation() not being 0.
    _resolvedAt = 0;
    // Resolve leaves _text alone when there is no key, so the old translation has to be removed
    // here.
    if (_key.empty()) _text.clear();
    ++_version;
}

// Looks the key up at most once per localization generation and overwrites _text, so a change of
// language is picked up on the next read. Plain text passes through untouched.
void Text::Resolve() const {
    if (_key.empty()) return;
    const unsigned long generation = Localization::Generation();
    if (_resolvedAt == generation) return;
    _text = Localization::Resolve(Local());
    _resolvedAt = generation;
}

const std::string& Text::GetText() const {
    Resolve();
    return _text;
}

// The authored name in _font is mapped for the current language and kept until the generation
// changes; _font itself stays as set, so a later language maps from the original name.
const std::string& Text::DrawnFontName() const {
    const unsigned long generation = Localization::Generation();
    if (_fontAt != generation) {
        _drawnFont = Localization::FontFor(_font);
        _fontAt = generation;
    }
    return _drawnFont;
}

void Text::SetFont(std::string nameOrPath) {
    _font = std::move(nameOrPath);
    _fontAt = 0;
    ++_version;
}

void Text::SetFontSize(float size) {
    _fontSize = size;
    ++_version;
}

void Text::SetMinFontSize(float size) {
    _minFontSize = size;
    // RestingWidth does not compare the minimum size itself; it learns of a change only through
    // the version.
    ++_version;
}

// Finds a pixel size at which the text fits in w by h, trying from basePx downwards and stopping
// at the first that does. A minimum of 0 or less, or one not below basePx, turns fitting off. If
// even minPx is too big it is returned anyway, and the text overflows. One result is remembered,
// keyed by every input, since each trial breaks all the lines again.
int Text::FittedPixels(const std::string& s, int basePx, int minPx, float w, float h) const {
    if (minPx <= 0 || minPx >= basePx || s.empty()) return basePx;
    const std::string& face = DrawnFontName();
    Fit& f = _fit;
    if (f.valid && f.text == s && f.font == face && f.basePx == basePx && f.minPx == minPx && f.w == w && f.h == h)
        return f.px;
    int px = basePx;
    Renderer& renderer = RenderContext::CurrentRenderer();
    // Each step takes off about 6 percent and at least one pixel, never going below the minimum:
    // 40, 37, 34 and so on.
    for (;; px = std::max(minPx, std::min(px - 1, static_cast<int>(px * 0.94f)))) {
        const FontPtr font = renderer.GetFont(face, px);
        const auto lines = BreakLines(*font, s, _wrap && w > 0 ? w : std::numeric_limits<float>::infinity());
        float widest = 0;
        for (const BrokenLine& line : lines) widest = std::max(widest, line.width);
        // With wrapping on, the lines already keep to w in most cases, so it is usually the height
        // that forces a smaller size.
        const bool fits = widest <= w + 0.5f && static_cast<float>(font->LineHeight()) * static_cast<float>(lines.size()) <= h + 0.5f;
        if (fits || px <= minPx) break;
    }
    f = {true, s, face, basePx, minPx, w, h, px};
    return px;
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    ++_version;
}

void Text::Parse() const {
    Resolve();
    // The flag is needed for empty text: before the first parse _parsedFrom is empty too and would
    // look up to date.
    if (_parsedOnce && _parsedFrom == _text) return;
    _parsedText = ParseTextMarkup(_text);
    _parsedFrom = _text;
    _parsedOnce = true;
}

const std::string& Text::ShownText() const {
    Parse();
    return _parsedText.shown;
}

const std::vector<TextLink>& Text::Links() const {
    Parse();
    return _parsedText.links;
}

// Works out the rectangle and scale for measuring outside Draw. A canvas scale of 2 and an element
// scale of 0.5 give 1 pixel per unit, so size 30 is laid out at 30 px. The scale's sign is
// dropped, so a mirrored element still has a positive font size.
UIDrawArgs Text::CurrentArgs() const {
    UILayout layout = RectTransform::LayoutOf(Object());
    Canvas* canvas = RectTransform::CanvasOf(Object());
    float k = canvas ? canvas->ScaleFactor() : 1.0f;
    return {RectTransform::CanvasToScreen(Object(), layout.CanvasRect()), k * std::abs(layout.toCanvas.scale.y)};
}

Text::Layout Text::LayOut(const UIDrawArgs& args) const {
    Layout out;
    const std::string& s = ShownText();
    RectF r = args.screenRect;
    int px = static_cast<int>(std::lround(_fontSize * args.pixelsPerUnit));
    // Nothing to lay out: the font stays null and the lines empty. Callers that use the font must
    // test it first.
    if (px < 1 || s.empty()) return out;
    px = FittedPixels(s, px, static_cast<int>(std::lround(_minFontSize * args.pixelsPerUnit)), r.w, r.h);
    out.font = RenderContext::CurrentRenderer().GetFont(DrawnFontName(), px);
    out.lineHeight = static_cast<float>(out.font->LineHeight());
    const float maxWidth = _wrap && r.w > 0 ? r.w : std::numeric_limits<float>::infinity();
    // Breaking lines measures every word: do it again only when the text,
    // the font or the width to fill changed, not each frame.
    if (!_breaks.valid || _breaks.font != out.font || _breaks.text != s || _breaks.maxWidth != maxWidth) {
        _breaks.lines = BreakLines(*out.font, s, maxWidth);
        _breaks.font = out.font;
        _breaks.text = s;
        _breaks.maxWidth = maxWidth;
        _breaks.valid = true;
    }
    const auto& ranges = _breaks.lines;

    float total = out.lineHeight * static_cast<float>(ranges.size());
    // The alignment counts row by row, three to a row: 5 is row 1, column 2, so middle right. With
    // two 30 px lines in a 100 px box, the middle row starts 20 px down. Text taller than its box
    // spills over the bottom, both ends or the top, depending on the row.
    int row = static_cast<int>(_alignment) / 3, col = static_cast<int>(_alignment) % 3;
    float top = row == 0 ? r.y : row == 1 ? r.y + (r.h - total) / 2 : r.y + r.h - total;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const BrokenLine& line = ranges[i];
        float w = line.width;
        float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) / 2 : r.x + r.w - w;
        out.lines.push_back({line.begin, line.end, {x, top + out.lineHeight * static_cast<float>(i)}, w});
    }
    return out;
}

// Greedy line breaking, one paragraph per newline. With 10 px characters and a limit of 70, "hello
// big world" becomes three lines: "hello big" and "big world" would both need 90. An infinite
// limit leaves only the newlines as breaks. The result has at least one line, even for an empty
// string.
std::vector<Text::BrokenLine> Text::BreakLines(const Font& font, const std::string& s, float maxWidth) {
    auto width = [&](std::size_t b, std::size_t e) {
        return e > b ? font.MeasureLine(std::string_view(s).substr(b, e - b)).x : 0.0f;
    };

    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::size_t paraBegin = 0;
    while (paraBegin <= s.size()) {
        std::size_t paraEnd = s.find('\n', paraBegin);
        if (paraEnd == std::string::npos) paraEnd = s.size();
        std::size_t lineBegin = paraBegin, lineEnd = paraBegin;
        bool hasWord = false, wrapped = false;
        auto cpLen = [&](std::size_t i) { return CodePointLength(static_cast<unsigned char>(s[i])); };
        for (const Token& t : Tokenize(s, paraBegin, paraEnd)) {
            if (t.space) {
                // The spaces are taken in for now, so they count when the next word is measured;
                // they are trimmed if the line ends here.
                if (hasWord) lineEnd = t.end;
                else if (wrapped) lineBegin = lineEnd = t.end;  // no leading spaces after a wrap
                else lineEnd = t.end;
                continue;
            }
            // The whole line is measured from its start, spaces included, rather than adding up
            // word widths. A paragraph's first word is accepted at any width, and the loop below
            // cuts it if needed.
            if (!hasWord || width(lineBegin, t.end) <= maxWidth) {
                lineEnd = t.end;
                hasWord = true;
            } else {
                std::size_t e = t.begin;  // drop the spaces the line would end with
                while (e > lineBegin && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
                ranges.push_back({lineBegin, e});
                lineBegin = t.begin;
                lineEnd = t.end;
                wrapped = true;
            }
            // A word wider than the line is cut between characters (at least one per line).
            while (width(lineBegin, lineEnd) > maxWidth) {
                // Starting after the first character guarantees progress even when that character
                // alone is wider than the limit.
                std::size_t cut = lineBegin + cpLen(lineBegin);
                while (cut < lineEnd && width(lineBegin, cut + cpLen(cut)) <= maxWidth) cut += cpLen(cut);
                // A single character is left and cannot be cut, so it stays on the line although
                // it is too wide.
                if (cut >= lineEnd) break;
                ranges.push_back({lineBegin, cut});
                lineBegin = cut;
                wrapped = true;
            }
        }
        // Trailing spaces go here as well. A paragraph that is empty or only spaces still gives an
        // empty line, which keeps its row in the layout.
        std::size_t e = lineEnd;
        while (e > lineBegin && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
        ranges.push_back({lineBegin, std::max(lineBegin, e)});
        // A newline at the very end does not stop the loop: "a\n" goes round once more and adds an
        // empty last line.
        if (paraEnd >= s.size()) break;
        paraBegin = paraEnd + 1;
    }
    std::vector<BrokenLine> lines;
    lines.reserve(ranges.size());
    // Measured after trimming, so spaces at a line's end do not shift centred or right-aligned
    // text.
    for (auto [b, e] : ranges) lines.push_back({b, e, width(b, e)});
    return lines;
}

std::vector<RectF> Text::LinkRects(int index) const {
    std::vector<RectF> out;
    const auto& links = Links();
    if (index < 0 || index >= static_cast<int>(links.size())) return out;
    const TextLink& link = links[index];
    Layout layout = LayOut(CurrentArgs());
    if (!layout.font) return out;
    std::string_view s = ShownText();
    for (const Line& line : layout.lines) {
        std::size_t b = std::max(link.begin, line.begin), e = std::min(link.end, line.end);
        if (b >= e) continue;
        // The text before the link on this line is measured to find where the link starts.
        float x0 = layout.font->MeasureLine(s.substr(line.begin, b - line.begin)).x;
        float w = layout.font->MeasureLine(s.substr(b, e - b)).x;
        out.push_back({line.topLeft.x + x0, line.topLeft.y, w, layout.lineHeight});
    }
    return out;
}

// Returns the index of the first link with a rectangle under the point, or -1. Testing line by
// line keeps the empty space beside a wrapped link from counting as a hit.
int Text::FindLink(Vec2 screenPoint) const {
    for (int i = 0; i < static_cast<int>(Links().size()); ++i)
        for (const RectF& r : LinkRects(i))
            if (r.Contains(screenPoint)) return i;
    return -1;
}

RectF Text::ShownScreenRect() const {
    const Layout layout = LayOut(CurrentArgs());
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Tells the first visible line from later ones; merging into the zeros above would stretch the
    // result to the screen's corner.
    bool any = false;
    for (const Line& line : layout.lines) {
        if (line.end <= line.begin || line.width <= 0) continue;
        const float lx1 = line.topLeft.x + line.width, ly1 = line.topLeft.y + layout.lineHeight;
        if (!any) {
            x0 = line.topLeft.x, y0 = line.topLeft.y, x1 = lx1, y1 = ly1;
            any = true;
        } else {
            x0 = std::min(x0, line.topLeft.x), y0 = std::min(y0, line.topLeft.y);
            x1 = std::max(x1, lx1), y1 = std::max(y1, ly1);
        }
    }
    return any ? RectF{x0, y0, x1 - x0, y1 - y0} : RectF{0, 0, 0, 0};
}

// Describes in words what is wrong with the text as it is laid out now; an empty list means
// nothing was found or nothing is shown. Sizes are checked after fitting, so with a minimum font
// size an overflow means that even the minimum was too big.
std::vector<std::string> Text::Problems() const {
    std::vector<std::string> out;
    const UIDrawArgs args = CurrentArgs();
    const Layout layout = LayOut(args);
    if (!layout.font) return out;
    const std::string& s = ShownText();
    const std::string who = "'" + Object().Path() + "' (\"" + s + "\")";
    if (!layout.font->Valid()) {
        out.push_back(who + ": its font " + layout.font->Path() + " cannot be opened");
        // The checks below ask this font for glyphs and sizes, so they are skipped when it cannot
        // be opened.
        return out;
    }
    std::string missing;
    for (std::uint32_t cp : layout.font->MissingGlyphs(s)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
        missing += (missing.empty() ? "" : " ") + std::string(buf);
    }
    if (!missing.empty()) out.push_back(who + ": " + layout.font->Path() + " has no glyph for " + missing);
    // Half a pixel of slack: measured widths are whole pixels, rectangles are not.
    const RectF& r = args.screenRect;
    float widest = 0;
    for (const Line& line : layout.lines) widest = std::max(widest, line.width);
    if (widest > r.w + 0.5f)
        out.push_back(who + ": " + std::to_string(static_cast<int>(std::lround(widest))) + " px wide in a box of " +
                      std::to_string(static_cast<int>(std::lround(r.w))) + " px");
    const float height = layout.lineHeight * static_cast<float>(layout.lines.size());
    if (height > r.h + 0.5f)
        out.push_back(who + ": " + std::to_string(layout.lines.size()) + " line(s) " +
                      std::to_string(static_cast<int>(std::lround(height))) + " px tall in a box of " +
                      std::to_string(static_cast<int>(std::lround(r.h))) + " px");
    return out;
}

float Text::ShownWidth() const {
    const UIDrawArgs args = CurrentArgs();
    // An element scaled to zero has no width, and the division below needs a positive scale.
    if (args.pixelsPerUnit <= 0) return 0;
    float widest = 0;
    for (const Line& line : LayOut(args).lines) widest = std::max(widest, line.width);
    return widest / args.pixelsPerUnit;
}

// Widest line in canvas units with the element's own and its parents' scales left out, unlike
// ShownWidth, so a scale animation does not change it. Only the canvas scale is used, to measure
// at the real pixel size and divide back: 180 px at a scale of 1.5 is 120 units.
float Text::RestingWidth() const {
    const Canvas* canvas = RectTransform::CanvasOf(Object());
    const float k = canvas ? canvas->ScaleFactor() : 1.0f;
    if (k <= 0) return 0;
    const int px = static_cast<int>(std::lround(_fontSize * k));
    const RectF rest = RectTransform::LayoutOf(Object()).rect;
    const float rectWidth = _wrap ? rest.w * k : 0;
    // Wrapping in a box without width would put every character on its own line, so such a box
    // counts as unlimited.
    const float maxWidth = rectWidth > 0 ? rectWidth : std::numeric_limits<float>::infinity();
    Resting& r = _resting;
    // A change of language changes a keyed text and the font of every text.
    const unsigned long generation = Localization::Generation();
    if (r.valid && r.version == _version && r.generation == generation && r.pixelSize == px && r.maxWidth == maxWidth)
        return r.width;
    const std::string& s = ShownText();
    float widest = 0;
    if (px >= 1 && !s.empty()) {
        const int fitted = FittedPixels(s, px, static_cast<int>(std::lround(_minFontSize * k)), rest.w * k, rest.h * k);
        const FontPtr font = RenderContext::CurrentRenderer().GetFont(DrawnFontName(), fitted);
        for (const BrokenLine& line : BreakLines(*font, s, maxWidth)) widest = std::max(widest, line.width);
    }
    r = {true, _version, generation, px, maxWidth, widest / k};
    return r.width;
}

void Text::Draw(Renderer& renderer, const UIDrawArgs& args) {
    Color color = DrawColor();
    // A fully transparent text, by its colour or its tint, is skipped before any layout work.
    if (color.a <= 0) return;
    Layout layout = LayOut(args);
    if (!layout.font) return;
    std::string_view s = ShownText();
    for (const Line& line : layout.lines)
        if (line.end > line.begin) renderer.DrawText(*layout.font, s.substr(line.begin, line.end - line.begin), line.topLeft, color);
}

}  // namespace engine
