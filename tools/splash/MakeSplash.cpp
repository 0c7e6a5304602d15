// zan_make_splash: renders the splash clip from the game's title art and
// encodes it as Ogg Theora.
//
//   SDL_VIDEODRIVER=dummy build/zan_make_splash content/video/Splash.ogv
//
// The title card is drawn by code with the game's renderer, from the title
// art of tools/titleart: the three element signs light up one after the
// other, then the title "ZAN" and "Monster Duels" rise in, and the card
// fades to the intro's backdrop colour. 1.5 s at 24 frames a second, 320 x 528 (the game's portrait
// aspect), so the shipped file stays small.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Window.h"
#include "platform/video/VideoClip.h"
#include "tools/titleart/TitleArt.h"

using namespace engine;

namespace {

constexpr int kWidth = 320, kHeight = 528, kFps = 24, kFrames = 36;

float Smooth(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

// Overshooting ease for pop-ins.
float Pop(float t) {
    t = Clamp01(t);
    const float c = 1.9f;
    return 1 + (c + 1) * std::pow(t - 1, 3.0f) + c * std::pow(t - 1, 2.0f);
}

void DrawCard(Renderer& r, float t) {
    titleart::Backdrop(r, kWidth, kHeight);
    // The three signs light up one after the other.
    const float signX[] = {80, 160, 240};
    for (int i = 0; i < titleart::kSignCount; ++i) {
        const float s = Pop((t - 0.08f - 0.12f * i) / 0.3f);
        if (s > 0) titleart::LitSign(r, titleart::SignAt(i), {signX[i], 330}, s);
    }
    const float title = Smooth((t - 0.45f) / 0.35f);
    if (title > 0) {
        titleart::Disc(r, {kWidth / 2.0f, 190}, 150, Color::FromBytes(0xd9, 0xb4, 0x4a, 90).WithAlpha(0.35f * title),
                       Color::Clear());
        titleart::CenteredText(r, "ZAN", static_cast<int>(96 * (0.8f + 0.2f * Pop(title))), kWidth / 2.0f,
                               190 + 30 * (1 - title), Color::White().WithAlpha(title));
        titleart::CenteredText(r, "Monster Duels", 30, kWidth / 2.0f, 262 + 20 * (1 - title),
                               titleart::TitleGold().WithAlpha(title));
    }
    // The last frames fade to the intro's backdrop, so the cut to the game is soft.
    const float fade = Smooth((t - 1.2f) / 0.3f);
    if (fade > 0) {
        const Color top = titleart::BackdropTop();
        std::vector<Vertex> v{{{0, 0}, top.WithAlpha(fade)},
                              {{kWidth, 0}, top.WithAlpha(fade)},
                              {{kWidth, kHeight}, top.WithAlpha(fade)},
                              {{0, kHeight}, top.WithAlpha(fade)}};
        r.DrawTriangles(v, std::vector<int>{0, 1, 2, 0, 2, 3});
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zan_make_splash OUTPUT.ogv\n");
        return 2;
    }
    try {
        Window window(WindowSettings::Offscreen(kWidth, kHeight));
        RenderContext ctx(window.GetRenderer());
        float t = 0;
        ctx.AddPass(0, "SplashCard", [&](Renderer& r) { DrawCard(r, t); });
        VideoEncoder encoder(argv[1], kWidth, kHeight, kFps, 40);
        for (int i = 0; i < kFrames; ++i) {
            t = static_cast<float>(i) / kFps;
            Image frame;
            ctx.CaptureNextFrame([&](const Image& image) { frame = image; });
            ctx.RenderFrame();
            if (frame.width != kWidth || frame.height != kHeight) {
                std::fprintf(stderr, "zan_make_splash: the renderer gave a %dx%d frame\n", frame.width, frame.height);
                return 1;
            }
            encoder.AddFrame(frame);
        }
        encoder.Finish();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zan_make_splash: %s\n", e.what());
        return 1;
    }
    std::printf("zan_make_splash: wrote %s (%d frames, %.2f s)\n", argv[1], kFrames, double(kFrames) / kFps);
    return 0;
}
