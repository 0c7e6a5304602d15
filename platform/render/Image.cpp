/*
 * Holds the pixel access for Image, a PNG encoder built on zlib, and a BMP reader built on SDL.
 * Float colours are turned into bytes by ToByte on the way in and back into Color by At. WritePng
 * builds the whole file in memory, as filtered rows, then compressed data, then chunks, and
 * touches the disk only at the end. LoadBmp has SDL convert the picture to RGBA and copies it row
 * by row into a new Image.
 */
#include "platform/render/Image.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/core/Log.h"

namespace engine {

namespace {

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// PNG stores its integers with the high byte first, whatever the machine's order: 540 is written
// as 0, 0, 2, 28.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is marked after
    // the length is written. The length counts the data alone, which makes it zero for IEND.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

// Negative sizes become 0, which leaves the pixel vector empty and the fill loop without a step.
Image::Image(int w, int h, Color fill) : width(std::max(0, w)), height(std::max(0, h)) {
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const std::array<std::uint8_t, 4> px{ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], px.data(), 4);
}

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // Four bytes per pixel, row after row: in an image 10 wide, (3, 2) starts at byte (2 * 10 + 3)
    // * 4 = 92. The bounds check above keeps this inside the vector.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

bool WritePng(const Image& image, const std::string& path) {
    // The fields are public and can disagree, so the byte count is checked before the row copies
    // below rely on it.
    if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        Log::Error("Cannot write an empty image to " + path);
        return false;
    }
    // Filter type 0 (none) before every row.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw;
    // Each row takes one extra byte for its filter type: a 2 x 2 image needs 2 * (8 + 1) = 18
    // bytes.
    raw.reserve((row + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), image.rgba.begin() + y * row, image.rgba.begin() + (y + 1) * row);
    }
    // compress2 reads packedSize as the room available and overwrites it with the bytes used.
    // compressBound gives the worst case, and the vector is trimmed afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
        Log::Error("Cannot compress the image for " + path);
        return false;
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    // The pointer closes the file on every return path and skips a null one. Flushing here lets a
    // failed buffered write, such as on a full disk, be reported instead of passing as success.
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f || std::fwrite(file.data(), 1, file.size(), f.get()) != file.size() || std::fflush(f.get()) != 0) {
        Log::Error("Cannot write the image file " + path);
        return false;
    }
    return true;
}

bool LoadBmp(const std::string& path, Image& out) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        Log::Warning("Cannot open the picture " + path + ": " + SDL_GetError());
        return false;
    }
    // The argument 1 makes SDL close the file, on failure too, so no path here closes it.
    SDL_Surface* loaded = SDL_LoadBMP_RW(file, 1);
    if (!loaded) {
        Log::Warning("Cannot read the picture " + path + ": " + SDL_GetError());
        return false;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which is the layout
    // Image uses.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("Cannot convert the picture " + path + ": " + SDL_GetError());
        return false;
    }
    // `out` is replaced only once loading and conversion have succeeded, so a failure leaves the
    // caller's image as it was.
    out = Image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows are copied one by one because a surface's pitch may be larger than width * 4, while
    // Image has no padding.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace engine
