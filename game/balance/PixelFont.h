#pragma once
// PixelFont: a 5x7 bitmap font drawn straight into an Image, for the labels
// of charts made without a window (digits, capitals, a few signs; lower-case
// letters are drawn as capitals, anything else as a blank).
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace PixelFont {

constexpr int GlyphWidth = 5, GlyphHeight = 7, Advance = 6;

// Draws `text` with its top-left corner at (x, y), each font pixel `scale`
// image pixels wide.
void Draw(engine::Image& image, std::string_view text, int x, int y, engine::Color color, int scale = 1);
int Width(std::string_view text, int scale = 1);

}  // namespace PixelFont
