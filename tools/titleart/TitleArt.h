#pragma once
// The game's title art, drawn by code with the game's renderer: the intro's
// backdrop colours, the three element signs (as on the summon panel) and the
// shapes and lettering the splash clip and the desktop icons are made of.
// Shared by zan_make_splash and zan_make_icons so the two keep one look.
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace titleart {

// The intro's backdrop, top and bottom of its vertical gradient.
engine::Color BackdropTop();
engine::Color BackdropBottom();
// The gold of the subtitle and of the glow behind the title.
engine::Color TitleGold();

// One element sign: its letter, the colour of its disc and of its ring.
struct Sign {
    std::string letter;
    engine::Color color, ring;
};
// A (air), F (fire), I (ice), in the summon panel's order, in the colours of
// the panel's buttons: the images "SignA", "SignF", "SignI" of the game scene
// (content/scenes/Game.json) and their "Ring" children, read from the scene
// on first use so every sign keeps one look everywhere. Throws
// std::runtime_error (naming the file) when the scene lacks them.
const Sign& SignAt(int index);
inline constexpr int kSignCount = 3;

// A filled disc shading from `inner` at the centre to `outer` at the rim.
void Disc(engine::Renderer& r, engine::Vec2 centre, float radius, engine::Color inner, engine::Color outer);
// A ring of the given outer radius and width.
void Ring(engine::Renderer& r, engine::Vec2 centre, float radius, float width, engine::Color color);
// The backdrop gradient over a width x height area from the origin, in thin
// bands: the software renderer shades one tall quad with a visible step.
void Backdrop(engine::Renderer& r, float width, float height);
// `text` in the default font at `pixelSize`, centred on (centreX, centreY).
void CenteredText(engine::Renderer& r, const std::string& text, int pixelSize, float centreX, float centreY,
                  engine::Color color);
// A sign as the summon panel shows it lit: its glow (radius 46 at `scale`
// 1), its disc with its ring (radius 30) and, when `letter`, its letter (30
// pixels).
void LitSign(engine::Renderer& r, const Sign& sign, engine::Vec2 centre, float scale, bool letter = true);

}  // namespace titleart
