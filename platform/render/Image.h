#pragma once
// A block of 8-bit RGBA pixels in memory, rows top to bottom, no padding.
// What textures are made from and what a renderer reads back for screenshots.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h, Color fill = Color::Clear());

    bool Empty() const { return width <= 0 || height <= 0; }
    // Colour at (x, y); transparent black outside the image.
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
};

// Writes `image` as a PNG file (8-bit RGBA). Returns false and logs an error
// when the file cannot be written.
bool WritePng(const Image& image, const std::string& path);
// Reads a BMP file into `out` (converted to RGBA). Returns false and logs a
// warning when it cannot be read.
bool LoadBmp(const std::string& path, Image& out);

}  // namespace engine
