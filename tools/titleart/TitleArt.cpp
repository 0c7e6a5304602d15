/*
 * Turns title shapes into coloured triangle lists for the renderer, and scene JSON into sign
 * colours. The first request for a sign loads and searches the scene; later requests reuse the
 * stored result. Discs and rings are fans and strips around a centre, and a lit sign is layered
 * from them with optional lettering on top. The drawing functions keep no state of their own, so
 * the order of calls decides what covers what.
 */
#include "tools/titleart/TitleArt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/io/Json.h"
#include "platform/io/Storage.h"

using namespace engine;

namespace titleart {

Color BackdropTop() { return Color::FromBytes(0x10, 0x14, 0x1f); }
Color BackdropBottom() { return Color::FromBytes(0x1f, 0x2d, 0x4a); }
Color TitleGold() { return Color::FromBytes(0xd9, 0xb4, 0x4a); }

namespace {

Color HexColor(const std::string& s, const std::string& where) {
    // Seven characters are "#RRGGBB", drawn opaque; nine add an alpha pair. Pair i starts at
    // character 1 + 2 * i, so blue (i = 2) is characters 5 and 6.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') throw std::runtime_error(where + ": not a colour: " + s);
    auto byte = [&](int i) { return static_cast<int>(std::strtol(s.substr(1 + 2 * i, 2).c_str(), nullptr, 16)); };
    return Color::FromBytes(byte(0), byte(1), byte(2), s.size() == 9 ? byte(3) : 255);
}

// Depth-first search that tests a node before its descendants, so the first match in document
// order wins. The result points into the caller's tree and is valid only while that tree lives.
const Json* FindNamed(const Json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    for (const char* key : {"objects", "children"})
        if (node.is_object() && node.contains(key))
            for (const Json& child : node[key])
                if (const Json* found = FindNamed(child, name)) return found;
    return nullptr;
}

Color ImageColour(const Json& node, const std::string& where) {
    if (node.contains("components"))
        for (const Json& c : node["components"])
            if (c.value("type", "") == "Image" && c.contains("_color")) return HexColor(c["_color"], where);
    throw std::runtime_error(where + " has no Image colour");
}

std::vector<Sign> ReadSigns() {
    const std::string path = Storage::ContentRoot() + "/scenes/Game.json";
    const Json scene = ParseJson(Storage::ReadAllText(path), path);
    std::vector<Sign> out;
    for (const char* letter : {"A", "F", "I"}) {
        const std::string name = std::string("Sign") + letter;
        const Json* sign = FindNamed(scene, name);
        // Searching from the sign rather than the scene keeps another sign's "Ring" from matching.
        const Json* ring = sign ? FindNamed(*sign, "Ring") : nullptr;
        if (!sign || !ring) throw std::runtime_error(path + " has no " + name + " with a Ring");
        out.push_back({letter, ImageColour(*sign, path + ": " + name), ImageColour(*ring, path + ": " + name + "/Ring")});
    }
    return out;
}

}  // namespace

const Sign& SignAt(int index) {
    // Built once, on the first call. If reading throws, the static stays uninitialised and the
    // next call tries again.
    static const std::vector<Sign> signs = ReadSigns();
    // An index out of range gets the nearest sign: 5 gives the last, -1 the first. kSignCount must
    // match the number of letters read above.
    return signs[std::clamp(index, 0, kSignCount - 1)];
}

void Disc(Renderer& r, Vec2 c, float radius, Color inner, Color outer) {
    std::vector<Vertex> v{{c, inner}};
    std::vector<int> idx;
    const int n = 48;
    for (int i = 0; i <= n; ++i) {
        float a = 2 * Pi * i / n;
        v.push_back({{c.x + radius * std::cos(a), c.y + radius * std::sin(a)}, outer});
        // Vertex 0 is the centre and rim point i is vertex i + 1, so step 1 joins 0, 1 and 2. The
        // last rim point repeats the first position to close the circle.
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
            // Each step adds an inner, then an outer vertex; b is the previous step's inner one.
            // Step 1 has b = 0 and fills the quad 0, 1, 3, 2 with two triangles.
            int b = 2 * (i - 1);
            idx.insert(idx.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
        }
    }
    r.DrawTriangles(v, idx);
}

void Backdrop(Renderer& r, float width, float height) {
    const int bands = 48;
    const Color top = BackdropTop(), bottom = BackdropBottom();
    for (int i = 0; i < bands; ++i) {
        // A band ends where the next begins, in height and colour, so no seam shows.
        const float y0 = height * i / float(bands), y1 = height * (i + 1) / float(bands);
        const Color c0 = Lerp(top, bottom, i / float(bands)), c1 = Lerp(top, bottom, (i + 1) / float(bands));
        std::vector<Vertex> v{{{0, y0}, c0}, {{width, y0}, c0}, {{width, y1}, c1}, {{0, y1}, c1}};
        r.DrawTriangles(v, std::vector<int>{0, 1, 2, 0, 2, 3});
    }
}

void CenteredText(Renderer& r, const std::string& text, int pixelSize, float centreX, float centreY, Color color) {
    // A size scaled down to 0 still asks for a 1-pixel font.
    FontPtr font = r.GetFont("default", std::max(1, pixelSize));
    TexturePtr tex = r.MakeTextTexture(*font, text);
    if (!tex) return;
    RectF dest{centreX - tex->Width() / 2.0f, centreY - tex->Height() / 2.0f, static_cast<float>(tex->Width()),
               static_cast<float>(tex->Height())};
    r.DrawTexture(*tex, dest, color);
}

void LitSign(Renderer& r, const Sign& sign, Vec2 c, float scale, bool letter) {
    // The glow fades to the same colour at zero alpha, so only its opacity changes. It goes first,
    // under the disc; the ring then covers the disc's rim, from 25 to 30 at scale 1.
    Disc(r, c, 46 * scale, sign.color.WithAlpha(0.45f), sign.color.WithAlpha(0));
    Disc(r, c, 30 * scale, sign.color, sign.color);
    Ring(r, c, 30 * scale, 5 * scale, sign.ring);
    if (letter) CenteredText(r, sign.letter, static_cast<int>(30 * scale), c.x, c.y, Color::White());
}

}  // namespace titleart
