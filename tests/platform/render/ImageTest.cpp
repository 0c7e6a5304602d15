/*
 * Writes an image as PNG, reads it back through libpng and compares every byte, so the writer is
 * checked against an independent decoder and not against itself. It also fixes the edge behaviour
 * of pixel access, where writes outside are ignored and reads give clear, and the failure results
 * for empty images and unreachable paths.
 */
#include "platform/render/Image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/core/Log.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Reads a PNG with the reference library, as any viewer would.
Image ReadPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Image out;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return out;
    png.format = PNG_FORMAT_RGBA;
    // The size is known once the header has been read, so the buffer for the four-channel pixels
    // is allocated between the two libpng calls.
    out = Image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr)) return Image();
    return out;
}

TEST(ImageTest, WritesPngFilesThatReadBackPixelForPixel) {
    zan::testing::TempDir dir;
    Image img(7, 5, Color::FromBytes(10, 20, 30, 255));
    img.Set(0, 0, Color::FromBytes(255, 0, 0, 255));
    // The last corner with partial alpha would expose a swapped axis, a lost alpha channel or
    // premultiplied colours.
    img.Set(6, 4, Color::FromBytes(0, 255, 0, 128));
    img.Set(9, 9, Color::White());  // outside: ignored
    std::string path = dir.Path() + "/shot.png";
    ASSERT_TRUE(WritePng(img, path));
    Image back = ReadPng(path);
    ASSERT_EQ(back.width, 7);
    ASSERT_EQ(back.height, 5);
    EXPECT_EQ(back.rgba, img.rgba);
    EXPECT_EQ(back.At(6, 4), Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(back.At(-1, 0), Color::Clear());
}

TEST(ImageTest, RefusesWhatItCannotWrite) {
    LogCapture log;
    EXPECT_FALSE(WritePng(Image(), "/tmp/never.png"));
    EXPECT_FALSE(WritePng(Image(2, 2), "/no/such/folder/shot.png"));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
    Image bmp;
    EXPECT_FALSE(LoadBmp("/no/such/picture.bmp", bmp));
}

}  // namespace
