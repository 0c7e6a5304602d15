#pragma once
// Text: UTF-8 text drawn with a font through the renderer, wrapped to the
// element's width and aligned inside its rectangle.
//
// `_fontSize` is in canvas units; the font is opened at that size times the
// canvas scale, so text stays sharp at any window size. `_font` names a
// face ("default", "bold") that the current language maps to a font holding
// its glyphs (Localization::FontFor; a text must find every glyph in one
// font), or a font by name or path.
//
// A text either holds a literal (SetText) or a key of the string tables with
// the values of its placeholders (the authored `_key`, SetKey): a keyed text
// is resolved in the current language when it is read or drawn, and again
// after every change of language, so it follows a switch at once.
// Texts may hold link markup (TextMarkup.h); FindLink tells which link is
// under a screen point.
#include <string>
#include <vector>

#include "platform/locale/LocalText.h"
#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextMarkup.h"

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
public:
    // The text as authored or resolved from its key (with markup).
    const std::string& GetText() const;
    // A literal: shown as it is in every language (the key is dropped).
    void SetText(std::string text);
    // A text of the string tables, with the values of its placeholders.
    void SetKey(std::string key, std::vector<TextArg> args = {});
    void SetLocal(LocalText text) { SetKey(std::move(text.key), std::move(text.args)); }
    // The key, or "" for a literal.
    const std::string& Key() const { return _key; }
    LocalText Local() const { return {_key, _args}; }
    // The text as shown (markup removed).
    const std::string& ShownText() const;

    const std::string& FontName() const { return _font; }
    // The font the text is drawn with in the current language.
    const std::string& DrawnFontName() const;
    void SetFont(std::string nameOrPath);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment a) { _alignment = a; }
    // 0: the text is drawn at its font size. Else the smallest size it may
    // shrink to (canvas units) when at its size it would not fit its box: a
    // coin count of any length, a long translation.
    float MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(float size);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);

    const std::vector<TextLink>& Links() const;
    // Index of the link under a screen point (pixels), or -1.
    int FindLink(Vec2 screenPoint) const;

    // One laid-out line: a byte range of the shown text and where it sits.
    struct Line {
        std::size_t begin, end;
        Vec2 topLeft;  // screen pixels
        float width;
    };
    struct Layout {
        FontPtr font;
        std::vector<Line> lines;
        float lineHeight = 0;
    };
    // Lines as they would be drawn at this moment (pixels).
    Layout LayOut(const UIDrawArgs& args) const;
    // Width of the widest line as it would be drawn now, in canvas units
    // (0 while no font can be had, as without a renderer).
    float ShownWidth() const;
    // The same at the element's resting size: with no scale on it or above
    // it, as after a bounce or a pulse, so it holds still while one plays.
    // The text is measured again only when its text, font, font size or wrap
    // width or the canvas scale changed.
    float RestingWidth() const;
    // The screen rectangle (pixels) the shown lines cover as drawn now: the
    // glyphs' extent, not the element's (a short centred text in a wide
    // box covers only its middle); empty (zero size) when nothing shows.
    RectF ShownScreenRect() const;
    // Screen rectangles of link `index` (one per line it spans).
    std::vector<RectF> LinkRects(int index) const;
    // What is wrong with the text as it would be drawn now: lines wider or
    // taller than its rectangle, characters its font has no glyph for. One
    // sentence per fault naming the object; empty when it is drawn whole.
    std::vector<std::string> Problems() const;

    void Draw(Renderer& renderer, const UIDrawArgs& args) override;

private:
    friend struct TextFields;
    void Parse() const;
    void Resolve() const;
    UIDrawArgs CurrentArgs() const;

    struct BrokenLine {
        std::size_t begin, end;
        float width;
    };
    static std::vector<BrokenLine> BreakLines(const Font& font, const std::string& shown, float maxWidth);
    // The pixel size to draw `shown` at in a box of w x h pixels: `basePx`,
    // or less down to `minPx` until it fits (see MinFontSize).
    int FittedPixels(const std::string& shown, int basePx, int minPx, float w, float h) const;

    mutable std::string _text;  // a keyed text's resolution is kept here
    std::string _key;
    std::vector<TextArg> _args;
    mutable unsigned long _resolvedAt = 0;  // the language generation _text was resolved at; 0: stale
    std::string _font = "default";
    mutable std::string _drawnFont;     // _font as the current language draws it
    mutable unsigned long _fontAt = 0;  // the generation _drawnFont was found at; 0: stale
    float _fontSize = 32;
    float _minFontSize = 0;
    TextAlignment _alignment = TextAlignment::MiddleCenter;
    bool _wrap = true;
    mutable std::string _parsedFrom;  // the _text that _parsedText was made from
    mutable ParsedText _parsedText;
    mutable bool _parsedOnce = false;
    // The line breaks of the last layout and what they were made for.
    struct LineBreaks {
        bool valid = false;
        FontPtr font;
        std::string text;
        float maxWidth = 0;
        std::vector<BrokenLine> lines;
    };
    mutable LineBreaks _breaks;
    // The last size FittedPixels found, and what for.
    struct Fit {
        bool valid = false;
        std::string text, font;
        int basePx = 0, minPx = 0;
        float w = 0, h = 0;
        int px = 0;
    };
    mutable Fit _fit;
    // Goes up with every change of the text, its key or how it is set (not its colour).
    unsigned _version = 0;
    struct Resting {
        bool valid = false;
        unsigned version = 0;
        unsigned long generation = 0;  // of the language
        int pixelSize = 0;
        float maxWidth = 0;
        float width = 0;  // canvas units
    };
    mutable Resting _resting;
};

}  // namespace engine
