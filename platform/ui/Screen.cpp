/*
 * Keeps the drawing surface size and an optional safe rectangle in file-level state behind static
 * methods. The safe area is stored as given and clipped only when read, so a later SetSize takes
 * effect without the area being set again.
 */
#include "platform/ui/Screen.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {
int gWidth = Screen::DefaultWidth;
int gHeight = Screen::DefaultHeight;
std::optional<RectF> gSafeArea;
}  // namespace

int Screen::Width() { return gWidth; }
int Screen::Height() { return gHeight; }

void Screen::SetSize(int width, int height) {
    gWidth = std::max(1, width);
    gHeight = std::max(1, height);
}

RectF Screen::SafeArea() {
    RectF full{0, 0, static_cast<float>(gWidth), static_cast<float>(gHeight)};
    if (!gSafeArea) return full;
    float x0 = std::clamp(gSafeArea->x, 0.0f, full.w);
    float y0 = std::clamp(gSafeArea->y, 0.0f, full.h);
    // The lower bound is x0, so the width never goes negative. On a 540 pixel wide screen, x 500
    // with w 100 gives 500 to 540, a width of 40.
    float x1 = std::clamp(gSafeArea->x + gSafeArea->w, x0, full.w);
    float y1 = std::clamp(gSafeArea->y + gSafeArea->h, y0, full.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Screen::SetSafeArea(RectF area) { gSafeArea = area; }
void Screen::ClearSafeArea() { gSafeArea.reset(); }

void Screen::Reset() {
    gWidth = DefaultWidth;
    gHeight = DefaultHeight;
    gSafeArea.reset();
}

}  // namespace engine
