// zan_make_splash: renders the splash clip from the game's title art and
// encodes it as Ogg Theora.
//
//   SDL_VIDEODRIVER=dummy build/zan_make_splash content/video/Splash.ogv
//
// The title card is drawn by code with the game's renderer: the three
// element signs light up one after the other, then the title "ZAN" and
// "Monster Duels" rise in, and the card fades to the intro's backdrop
// colour. The signs wear the colours of the summon panel's buttons (the
// "SignA", "SignF" and "SignI" images of content/scenes/Game.json and their
// rings), read from the scene, so each sign has one look everywhere. 1.5 s at 24 frames a second, 320 x 528 (the game's portrait
// aspect), so the shipped file stays small.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/io/Json.h"
#include "platform/io/Storage.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Window.h"
#include "platform/video/VideoClip.h"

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

void Disc(Renderer& r, Vec2 c, float radius, Color inner, Color outer) {
    std::vector<Vertex> v{{c, inner}};
    std::vector<int> idx;
    const int n = 48;
    for (int i = 0; i <= n; ++i) {
        float a = 2 * Pi * i / n;
        v.push_back({{c.x + radius * std::cos(a), c.y + radius * std::sin(a)}, outer});
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    r.DrawTriangles(v, idx);
}

void Ring(Renderer& r, Vec2 c, float radius, float width, Color color) {
    std::vector<Vertex> v;
    std::vector<int> idx;
    const int n = 48;
    for (int i = 0; i <= n; ++i) {
        float a = 2 * Pi * i / n;
        Vec2 d{std::cos(a), std::sin(a)};
        v.push_back({{c.x + (radius - width) * d.x, c.y + (radius - width) * d.y}, color});
        v.push_back({{c.x + radius * d.x, c.y + radius * d.y}, color});
        if (i > 0) {
            int b = 2 * (i - 1);
            idx.insert(idx.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
        }
    }
    r.DrawTriangles(v, idx);
}

// In thin bands: the software renderer shades one tall quad with a visible step.
void Backdrop(Renderer& r, Color top, Color bottom) {
    const int bands = 48;
    for (int i = 0; i < bands; ++i) {
        const float y0 = kHeight * i / float(bands), y1 = kHeight * (i + 1) / float(bands);
        const Color c0 = Lerp(top, bottom, i / float(bands)), c1 = Lerp(top, bottom, (i + 1) / float(bands));
        std::vector<Vertex> v{{{0, y0}, c0}, {{kWidth, y0}, c0}, {{kWidth, y1}, c1}, {{0, y1}, c1}};
        r.DrawTriangles(v, std::vector<int>{0, 1, 2, 0, 2, 3});
    }
}

void CenteredText(Renderer& r, const std::string& text, int size, float y, Color color, float scale = 1) {
    const int px = std::max(1, static_cast<int>(size * scale));
    FontPtr font = r.GetFont("default", px);
    TexturePtr tex = r.MakeTextTexture(*font, text);
    if (!tex) return;
    RectF dest{kWidth / 2.0f - tex->Width() / 2.0f, y - tex->Height() / 2.0f, static_cast<float>(tex->Width()),
               static_cast<float>(tex->Height())};
    r.DrawTexture(*tex, dest, color);
}

// One sign as the summon panel shows it: its disc's colour and its ring's.
struct SignLook {
    const char* letter;
    Color disc, ring;
};

Color HexColor(const std::string& s, const std::string& where) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') throw std::runtime_error(where + ": not a colour: " + s);
    auto byte = [&](int i) { return static_cast<int>(std::strtol(s.substr(1 + 2 * i, 2).c_str(), nullptr, 16)); };
    return Color::FromBytes(byte(0), byte(1), byte(2), s.size() == 9 ? byte(3) : 255);
}

const Json* FindNamed(const Json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    for (const char* key : {"objects", "children"})
        if (node.is_object() && node.contains(key))
            for (const Json& child : node[key])
                if (const Json* found = FindNamed(child, name)) return found;
    return nullptr;
}

Color ImageColour(const Json& node, const std::string& where) {
    for (const Json& c : node.value("components", Json::array()))
        if (c.value("type", "") == "Image" && c.contains("_color")) return HexColor(c["_color"], where);
    throw std::runtime_error(where + " has no Image colour");
}

std::vector<SignLook> ReadSigns(const std::string& scenePath) {
    const Json scene = ParseJson(Storage::ReadAllText(scenePath), scenePath);
    std::vector<SignLook> out;
    for (const char* letter : {"A", "F", "I"}) {
        const std::string name = std::string("Sign") + letter;
        const Json* sign = FindNamed(scene, name);
        const Json* ring = sign ? FindNamed(*sign, "Ring") : nullptr;
        if (!sign || !ring) throw std::runtime_error(scenePath + " has no " + name + " with a Ring");
        out.push_back({letter, ImageColour(*sign, name), ImageColour(*ring, name + "/Ring")});
    }
    return out;
}

std::vector<SignLook> gSigns;

void DrawCard(Renderer& r, float t) {
    const Color top = Color::FromBytes(0x10, 0x14, 0x1f), bottom = Color::FromBytes(0x1f, 0x2d, 0x4a);
    Backdrop(r, top, bottom);
    // The three signs, left to right as on the summon panel: Air, Fire, Ice.
    for (int i = 0; i < static_cast<int>(gSigns.size()); ++i) {
        const float s = Pop((t - 0.08f - 0.12f * i) / 0.3f);
        if (s <= 0) continue;
        const SignLook& sign = gSigns[i];
        const Vec2 c{80.0f + 80 * i, 330};
        Disc(r, c, 46 * s, sign.disc.WithAlpha(0.45f), sign.disc.WithAlpha(0));
        Disc(r, c, 30 * s, sign.disc, sign.disc);
        Ring(r, c, 30 * s, 5 * s, sign.ring);
        FontPtr font = r.GetFont("default", std::max(1, static_cast<int>(30 * s)));
        if (TexturePtr tex = r.MakeTextTexture(*font, sign.letter))
            r.DrawTexture(*tex, {c.x - tex->Width() / 2.0f, c.y - tex->Height() / 2.0f, (float)tex->Width(),
                                 (float)tex->Height()},
                          Color::White());
    }
    const float title = Smooth((t - 0.45f) / 0.35f);
    if (title > 0) {
        Disc(r, {kWidth / 2.0f, 190}, 150, Color::FromBytes(0xd9, 0xb4, 0x4a, 90).WithAlpha(0.35f * title),
             Color::Clear());
        CenteredText(r, "ZAN", 96, 190 + 30 * (1 - title), Color::White().WithAlpha(title), 0.8f + 0.2f * Pop(title));
        CenteredText(r, "Monster Duels", 30, 262 + 20 * (1 - title),
                     Color::FromBytes(0xd9, 0xb4, 0x4a).WithAlpha(title));
    }
    // The last frames fade to the intro's backdrop, so the cut to the game is soft.
    const float fade = Smooth((t - 1.2f) / 0.3f);
    if (fade > 0) {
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
        gSigns = ReadSigns(Storage::ContentRoot() + "/scenes/Game.json");
        WindowSettings ws;
        ws.width = kWidth;
        ws.height = kHeight;
        ws.resizable = false;
        ws.vsync = false;
        ws.software = true;
        ws.hidden = true;
        Window window(ws);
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
