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
    void SetFont(std::string nameOrPath) {
        _font = std::move(nameOrPath);
        _fontAt = 0;
    }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment a) { _alignment = a; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }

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

    mutable std::string _text;  // a keyed text's resolution is kept here
    std::string _key;
    std::vector<TextArg> _args;
    mutable unsigned long _resolvedAt = 0;  // the language generation _text was resolved at; 0: stale
    std::string _font = "default";
    mutable std::string _drawnFont;     // _font as the current language draws it
    mutable unsigned long _fontAt = 0;  // the generation _drawnFont was found at; 0: stale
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
};

}  // namespace engine
