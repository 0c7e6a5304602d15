// zan_make_icons: renders the game's desktop icon from its title art at each
// SIZE (pixels square, 16 to 1024), as OUTDIR/<size>x<size>/apps/zan.png, the
// layout of the hicolor icon theme.
//
//   SDL_VIDEODRIVER=dummy build/zan_make_icons build/icons 16 32 48 256
//
// The build runs it with the sizes the game installs (packaging/CMakeLists.txt). The icon is the title card made square: the intro's backdrop
// with the gold glow, "ZAN" over the three lit element signs; below 48
// pixels, where that lettering would be a smudge, a single "Z" over three
// dots of the signs' colours. Each size is drawn at up to four times its
// size with the game's renderer and averaged down, so small sizes keep
// smooth edges; the corners are rounded off into transparency.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Image.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Window.h"
#include "tools/titleart/TitleArt.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kCanvas = 1024;  // the largest drawing; fonts stop at 512 pixels
constexpr float kDesign = 256;  // the icon is laid out on a 256-unit square

// The icon at `canvas` pixels square, for an icon of `size` pixels.
void DrawIcon(Renderer& r, int size, int canvas) {
    const float u = canvas / kDesign;  // pixels per design unit
    r.Clear(titleart::BackdropTop());
    titleart::Backdrop(r, static_cast<float>(canvas), static_cast<float>(canvas));
    titleart::Disc(r, {128 * u, 104 * u}, 132 * u, titleart::TitleGold().WithAlpha(0.35f), Color::Clear());
    const float signX[] = {60, 128, 196};
    if (size >= 48) {
        titleart::CenteredText(r, "ZAN", static_cast<int>(104 * u), 128 * u, 100 * u, Color::White());
        // A ring of radius 30 at scale 1: 25 units here.
        const float scale = 25 * u / 30;
        for (int i = 0; i < titleart::kSignCount; ++i)
            titleart::LitSign(r, titleart::SignAt(i), {signX[i] * u, 196 * u}, scale, size >= 64);
    } else {
        titleart::CenteredText(r, "Z", static_cast<int>(200 * u), 128 * u, 104 * u, Color::White());
        for (int i = 0; i < titleart::kSignCount; ++i)
            titleart::Disc(r, {signX[i] * u, 214 * u}, 26 * u, titleart::SignAt(i).color,
                           titleart::SignAt(i).color);
    }
}

// How much of pixel (x, y) of a `size` square lies inside its rounded
// square (corner radius a fifth of the size), from 4 x 4 samples.
float Coverage(int x, int y, int size) {
    const float radius = size * 0.2f;
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
            // Distance into the corner square beyond the straight edges.
            const float dx = std::max({radius - px, px - (size - radius), 0.0f});
            const float dy = std::max({radius - py, py - (size - radius), 0.0f});
            if (dx * dx + dy * dy <= radius * radius) ++inside;
        }
    return inside / 16.0f;
}

// The top-left `canvas` square of `frame`, averaged down to `size`, with the
// rounded corners cut out.
Image Shrink(const Image& frame, int canvas, int size) {
    const int f = canvas / size;
    Image icon(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float rgb[3] = {0, 0, 0};
            for (int sy = 0; sy < f; ++sy)
                for (int sx = 0; sx < f; ++sx) {
                    const Color c = frame.At(x * f + sx, y * f + sy);
                    rgb[0] += c.r, rgb[1] += c.g, rgb[2] += c.b;
                }
            const float n = static_cast<float>(f * f);
            icon.Set(x, y, Color{rgb[0] / n, rgb[1] / n, rgb[2] / n, Coverage(x, y, size)});
        }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long n = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || n < 16 || n > kCanvas) {
            std::fprintf(stderr, "zan_make_icons: '%s' is no size from 16 to %d\n", argv[i], kCanvas);
            return 2;
        }
        sizes.push_back(static_cast<int>(n));
    }
    if (sizes.empty()) {
        std::fprintf(stderr, "usage: zan_make_icons OUTDIR SIZE...\n");
        return 2;
    }
    try {
        Window window(WindowSettings::Offscreen(kCanvas, kCanvas));
        RenderContext ctx(window.GetRenderer());
        int size = 0, canvas = 0;
        ctx.AddPass(0, "Icon", [&](Renderer& r) { DrawIcon(r, size, canvas); });
        for (int s : sizes) {
            size = s;
            canvas = size * std::min(4, kCanvas / size);
            Image frame;
            ctx.CaptureNextFrame([&](const Image& image) { frame = image; });
            ctx.RenderFrame();
            if (frame.width < canvas || frame.height < canvas) {
                std::fprintf(stderr, "zan_make_icons: the renderer gave a %dx%d frame\n", frame.width, frame.height);
                return 1;
            }
            const fs::path folder = fs::path(argv[1]) / (std::to_string(s) + "x" + std::to_string(s)) / "apps";
            fs::create_directories(folder);
            if (!WritePng(Shrink(frame, canvas, size), (folder / "zan.png").string())) return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zan_make_icons: %s\n", e.what());
        return 1;
    }
    std::printf("zan_make_icons: wrote %zu sizes to %s\n", sizes.size(), argv[1]);
    return 0;
}
