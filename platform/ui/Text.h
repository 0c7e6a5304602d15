#pragma once
// Text: UTF-8 text drawn with a font through the renderer, wrapped to the
// element's width and aligned inside its rectangle.
//
// `_fontSize` is in canvas units; the font is opened at that size times the
// canvas scale, so text stays sharp at any window size. "default" is the
// face with Latin and CJK glyphs (a text must find every glyph in one font).
// Texts may hold link markup (TextMarkup.h); FindLink tells which link is
// under a screen point.
#include <string>
#include <vector>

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
    // The text as authored (with markup).
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // The text as shown (markup removed).
    const std::string& ShownText() const;

    const std::string& FontName() const { return _font; }
    void SetFont(std::string nameOrPath);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment a) { _alignment = a; }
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

    void Draw(Renderer& renderer, const UIDrawArgs& args) override;

private:
    friend struct TextFields;
    void Parse() const;
    UIDrawArgs CurrentArgs() const;

    struct BrokenLine {
        std::size_t begin, end;
        float width;
    };
    static std::vector<BrokenLine> BreakLines(const Font& font, const std::string& shown, float maxWidth);

    std::string _text;
    std::string _font = "default";
    float _fontSize = 32;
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
    // Goes up with every change of the text or how it is set (not its colour).
    unsigned _version = 0;
    struct Resting {
        bool valid = false;
        unsigned version = 0;
        int pixelSize = 0;
        float maxWidth = 0;
        float width = 0;  // canvas units
    };
    mutable Resting _resting;
};

}  // namespace engine
