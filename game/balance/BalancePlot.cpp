/*
 * Paints a fixed-size picture of three charts stacked from the top, with a legend below them. Draw
 * picks one level count for all charts, so their x axes line up, and describes each chart by a
 * function that turns a level row into a value or into nothing. DrawChart scales the y axis from
 * those values, then paints grid, axes and goals before the data, so the group lines end up on
 * top.
 */
#include "game/balance/BalancePlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "game/balance/PixelFont.h"

namespace {

using engine::Color;
using engine::Image;

const Color kBackground = Color::FromBytes(250, 250, 247);
const Color kInk = Color::FromBytes(40, 40, 48);
const Color kGrid = Color::FromBytes(222, 222, 216);
const Color kGoal = Color::FromBytes(200, 60, 60);

// Without upgrades in cool colours, with upgrades in warm ones; the skill
// picks the shade.
Color GroupColour(const BalanceGroup& g) {
    // Skill 0 gives the first colour of the pair and skill 1 the second.
    const float t = static_cast<float>(g.skill);
    return g.upgrades ? engine::Lerp(Color::FromBytes(250, 170, 40), Color::FromBytes(190, 40, 20), t)
                      : engine::Lerp(Color::FromBytes(90, 200, 230), Color::FromBytes(30, 60, 170), t);
}

// The right and bottom edges are exclusive, so x1 - x0 is the width in pixels.
void FillRect(Image& image, int x0, int y0, int x1, int y1, Color c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) image.Set(x, y, c);
}

void Line(Image& image, double x0, double y0, double x1, double y1, Color c, int thickness) {
    // One step per pixel of the longer axis leaves no gaps in the line. The minimum of 1 keeps the
    // division below valid when both ends coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
        const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        // Thickness 3 covers x - 1 to x + 1, centred on the sample.
        FillRect(image, x - thickness / 2, y - thickness / 2, x - thickness / 2 + thickness, y - thickness / 2 + thickness,
                 c);
    }
}

void DashedHorizontal(Image& image, int x0, int x1, int y, Color c) {
    // Dashes are 8 pixels on and 8 off, counted from the image's edge rather than x0: from x0 = 90
    // the first dash starts at 96.
    for (int x = x0; x < x1; ++x)
        if ((x / 8) % 2 == 0) FillRect(image, x, y, x + 1, y + 2, c);
}

std::string Number(double v) {
    char buffer[32];
    // From a million on, %g would switch to exponent notation; below 1000 it keeps fractions such
    // as 2.5.
    if (v >= 1000)
        std::snprintf(buffer, sizeof buffer, "%.0f", v);
    else
        std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// A pleasant step for about `ticks` grid lines up to `top`.
double NiceStep(double top, int ticks) {
    // Rounds the raw step up to 1, 2, 2.5, 5 or 10 times its power of ten: top 37 with 5 ticks
    // gives 7.4, so 10. The top must be above zero for the logarithm.
    const double raw = top / ticks;
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= m * magnitude) return m * magnitude;
    return 10 * magnitude;
}

struct Chart {
    std::string title;
    // An empty result means the level has no figure, which is not the same as zero.
    std::function<std::optional<double>(const BalanceLevelRow&)> value;
    std::vector<std::pair<double, std::string>> goals;  // value, label
    std::optional<double> fixedTop;
};

void DrawChart(Image& image, int top, int height, const Chart& chart, const std::vector<BalanceGroup>& groups,
               int levels) {
    const int left = 90, right = BalancePlot::Width - 40;
    const int plotTop = top + 34, plotBottom = top + height - 40;
    PixelFont::Draw(image, chart.title, left, top + 8, kInk, 2);

    double maxValue = 0;
    for (const BalanceGroup& g : groups)
        for (const BalanceLevelRow& row : g.levels)
            if (auto v = chart.value(row)) maxValue = std::max(maxValue, *v);
    // Goals count towards the scale, so a mark stays inside the plot even when all the data lies
    // below it.
    for (const auto& goal : chart.goals) maxValue = std::max(maxValue, goal.first);
    const double step = NiceStep(chart.fixedTop.value_or(std::max(maxValue, 1.0)), 5);
    // The top is rounded up to a whole step: a maximum of 37 with step 10 ends the axis at 40.
    const double yTop = chart.fixedTop.value_or(std::ceil(std::max(maxValue, 1.0) / step) * step);
    const auto X = [&](double level) { return left + (right - left) * level / std::max(1, levels - 1); };
    // Image rows grow downwards, so larger values are subtracted from the bottom edge.
    const auto Y = [&](double v) { return plotBottom - (plotBottom - plotTop) * v / yTop; };

    // The small margin keeps the topmost grid line when repeated addition overshoots yTop
    // slightly.
    for (double v = 0; v <= yTop + 1e-9; v += step) {
        const int y = static_cast<int>(Y(v));
        FillRect(image, left, y, right, y + 1, kGrid);
        const std::string label = Number(v);
        PixelFont::Draw(image, label, left - 10 - PixelFont::Width(label, 2), y - 7, kInk, 2);
    }
    const int labelEvery = levels > 30 ? 5 : levels > 15 ? 2 : 1;
    for (int level = 0; level < levels; ++level) {
        const int x = static_cast<int>(X(level));
        FillRect(image, x, plotTop, x + 1, plotBottom, kGrid);
        // Thins out the labels only; the grid line above is drawn for each level.
        if (level % labelEvery) continue;
        const std::string label = std::to_string(level);
        PixelFont::Draw(image, label, x - PixelFont::Width(label, 2) / 2, plotBottom + 8, kInk, 2);
    }
    FillRect(image, left, plotBottom, right, plotBottom + 2, kInk);
    FillRect(image, left - 2, plotTop, left, plotBottom + 2, kInk);
    for (const auto& [value, label] : chart.goals) {
        const int y = static_cast<int>(Y(value));
        DashedHorizontal(image, left, right, y, kGoal);
        PixelFont::Draw(image, label, right - PixelFont::Width(label, 2), y - 18, kGoal, 2);
    }

    for (const BalanceGroup& g : groups) {
        const Color colour = GroupColour(g);
        std::optional<std::pair<double, double>> last;
        for (const BalanceLevelRow& row : g.levels) {
            const std::optional<double> v = chart.value(row);
            if (!v) {
                // Breaks the line, so the levels on either side of a gap are not joined.
                last.reset();
                continue;
            }
            const double x = X(row.level), y = Y(std::min(*v, yTop));
            if (last) Line(image, last->first, last->second, x, y, colour, 3);
            // A 7-pixel marker keeps a point visible even when it has no neighbour to connect to.
            FillRect(image, static_cast<int>(x) - 3, static_cast<int>(y) - 3, static_cast<int>(x) + 4,
                     static_cast<int>(y) + 4, colour);
            last = {{x, y}};
        }
    }
}

}  // namespace

namespace BalancePlot {

engine::Image Draw(const std::vector<BalanceGroup>& groups) {
    Image image(Width, Height, kBackground);
    // At least two levels, so the axis has a span even with no groups.
    int levels = 2;
    for (const BalanceGroup& g : groups) levels = std::max(levels, static_cast<int>(g.levels.size()));

    const std::vector<Chart> charts = {
        {"WIN RATE (%) PER LEVEL INDEX",
         [](const BalanceLevelRow& r) -> std::optional<double> {
             // A level nobody fought becomes a gap instead of a 0 % win rate.
             if (!r.fights) return std::nullopt;
             return r.WinRate() * 100;
         },
         {{80, "80 %"}, {70, "70 %"}, {50, "50 %"}},
         100.0},
        {"COINS PER WON FIGHT",
         [](const BalanceLevelRow& r) -> std::optional<double> {
             if (!r.won) return std::nullopt;
             return r.coinsPerWin;
         },
         {},
         std::nullopt},
        {"MINUTES OF PLAY TO REACH THE LEVEL (MEDIAN)",
         [](const BalanceLevelRow& r) { return r.minutesToReach; },
         {{15, "15 MIN"}},
         std::nullopt},
    };
    // The legend has two columns, so an odd count rounds up: 5 groups need 3 rows, 118 pixels,
    // which leaves 410 for each chart.
    const int legendHeight = 40 + 26 * static_cast<int>((groups.size() + 1) / 2);
    const int chartHeight = (Height - legendHeight) / static_cast<int>(charts.size());
    for (std::size_t i = 0; i < charts.size(); ++i)
        DrawChart(image, static_cast<int>(i) * chartHeight, chartHeight, charts[i], groups, levels);

    PixelFont::Draw(image, "LEVEL INDEX ON THE X AXIS", 90, Height - legendHeight + 4, kInk, 2);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Even indices go left and odd ones right, so group 3 lands in the second column of the
        // second row.
        const int x = 90 + static_cast<int>(i % 2) * 540;
        const int y = Height - legendHeight + 32 + static_cast<int>(i / 2) * 26;
        FillRect(image, x, y + 2, x + 28, y + 12, GroupColour(groups[i]));
        PixelFont::Draw(image, groups[i].Label() + " (" + std::to_string(groups[i].runs) + ")", x + 38, y, kInk, 2);
    }
    return image;
}

}  // namespace BalancePlot
