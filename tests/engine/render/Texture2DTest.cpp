/*
 * Encodes and decodes pictures through Texture2D and checks sizes, pixels and error texts. The
 * input is encoded on the spot, written by stb, or read from the fuzz corpus by a helper. A load
 * that succeeds replaces the size and pixels, while a refused one must leave the texture's size
 * alone. Tables of cases use a new texture for each file, so no result carries over to the next.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <fstream>
#include <iterator>

#include "engine/render/Texture2D.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

using engine::Bytes;
using engine::Texture2D;

namespace {

// The picture seeds of the fuzz corpus, reproducers included.
Bytes Picture(const std::string& name) {
    // Binary mode keeps the bytes as they are on disk. A missing file fails the test by name but
    // still returns, with no bytes.
    std::ifstream in(testsupport::SourceDir() / "fuzz/corpus/picture_decode" / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Texture2DTest, PngRoundTripKeepsSizeAndPixels) {
    Texture2D t(3, 2);
    t.SetPixel(0, 0, 255, 0, 0);
    // The call above leaves out alpha and gets 255, so it reads back as 0xFF0000FF. Here alpha is
    // 4, and 1, 2, 3, 4 become 0x01020304, red in the highest byte.
    t.SetPixel(2, 1, 1, 2, 3, 4);
    Bytes png = t.EncodeToPNG();
    // A PNG signature alone takes 8 bytes, and its second byte is 'P'.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    Texture2D back;
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.GetPixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(back.GetPixel(2, 1), 0x01020304u);
    // A pixel that was never set is transparent black, the same value that a read outside the
    // picture gives.
    EXPECT_EQ(back.GetPixel(1, 1), 0u);
    EXPECT_EQ(back.GetPixel(5, 5), 0u);  // outside
}

TEST(Texture2DTest, DecodesJpeg) {
    unsigned char rgb[4 * 4 * 3];
    for (auto& c : rgb) c = 200;
    Bytes jpg;
    // stb hands over the file through a callback that may run several times, so each piece is
    // appended to the bytes behind ctx. The 3 is the channel count and 90 the quality.
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* out = static_cast<Bytes*>(ctx);
            out->insert(out->end(), static_cast<unsigned char*>(data),
                        static_cast<unsigned char*>(data) + size);
        },
        &jpg, 4, 4, 3, rgb, 90);
    Texture2D t;
    ASSERT_TRUE(t.LoadImage(jpg));
    EXPECT_EQ(t.width(), 4);
    EXPECT_EQ(t.height(), 4);
    // Three channels go in but four are stored: 4 * 4 * 4 = 64 bytes.
    EXPECT_EQ(t.pixels().size(), 64u);
}

TEST(Texture2DTest, NonPicturesLeaveTheTextureAsItWas) {
    Texture2D t(2, 2);
    const std::string gif = "GIF89a\x01\x00\x01\x00";
    EXPECT_FALSE(t.LoadImage(engine::AsBytes(gif)));
    EXPECT_FALSE(t.LoadImage(engine::AsBytes("hello")));
    EXPECT_FALSE(t.LoadImage({}));
    Bytes png = Texture2D(4, 4).EncodeToPNG();
    // Half a PNG still begins with a valid signature, so checking the first bytes is not enough to
    // refuse it.
    png.resize(png.size() / 2);  // truncated
    EXPECT_FALSE(t.LoadImage(png));
    EXPECT_EQ(t.width(), 2);
    // A texture without pixels encodes to no bytes at all, not to an empty picture.
    EXPECT_TRUE(Texture2D().EncodeToPNG().empty());
}

TEST(Texture2DTest, DecodesEveryPngAndJpegFormToRgba) {
    struct Case {
        const char* file;
        int width, height;
        std::uint32_t firstPixel;  // 0: not checked (lossy)
    };
    const Case cases[] = {
        {"gray_2x1.png", 2, 1, 0x000000FFu},
        {"palette_trns_2x1.png", 2, 1, 0xFF000080u},  // palette entry 0 with its alpha
        {"rgb16_1x1.png", 1, 1, 0x12569AFFu},         // high bytes of 16-bit samples
        {"baseline_rgb.jpg", 16, 8, 0},
        {"progressive_rgb.jpg", 9, 7, 0},
        {"gray.jpg", 8, 8, 0},
        {"cmyk.jpg", 4, 4, 0},
    };
    for (const auto& c : cases) {
        Texture2D t;
        std::string error;
        ASSERT_TRUE(t.LoadImage(Picture(c.file), c.file, &error)) << c.file << ": " << error;
        EXPECT_EQ(t.width(), c.width) << c.file;
        EXPECT_EQ(t.height(), c.height) << c.file;
        EXPECT_EQ(t.pixels().size(), static_cast<size_t>(c.width * c.height * 4)) << c.file;
        if (c.firstPixel) {
            EXPECT_EQ(t.GetPixel(0, 0), c.firstPixel) << c.file;
        }
        // Formats without alpha must come out opaque. In the palette picture only the first pixel
        // is see-through, with alpha 0x80, and the second has 0xFF.
        EXPECT_EQ(t.GetPixel(c.width - 1, 0) & 0xFF, 0xFFu) << c.file << ": opaque";
    }
}

// Files that made the earlier decoder write out of bounds, decode for
// seconds or allocate gigabytes: each is refused at once, the texture kept.
TEST(Texture2DTest, HostilePicturesAreRefusedWithAReason) {
    struct Case {
        const char* file;
        const char* reason;
        bool logged;  // refused for its size: logged with its source
    };
    // A damaged file only returns its reason, while an oversized one is also logged. At four bytes
    // a pixel, 100000 x 100000 would need 40 GB, so the size has to be judged before the pixels
    // are allocated.
    const Case cases[] = {
        {"crash_jpeg_huffman_symbols.jpg", "not a valid JPEG file: Bogus Huffman table definition", false},
        {"slow_jpeg_65519x2052.jpg", "the picture is 65519 x 2052 pixels, more than the limit", true},
        {"oom_png_idat_length.png", "not a valid PNG file", false},
        {"large_png_100000x100000.png", "the picture is 100000 x 100000 pixels", true},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        Texture2D t(3, 3);
        std::string error;
        EXPECT_FALSE(t.LoadImage(Picture(c.file), std::string("http://pics/") + c.file, &error)) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
        EXPECT_EQ(t.width(), 3) << c.file;
        // Compared with the flag and not just expected true, so a damaged file that did log this
        // refusal would fail as well.
        EXPECT_EQ(log.Contains(std::string("Texture2D.LoadImage: http://pics/") + c.file + " refused: "),
                  c.logged)
            << c.file;
    }
}

TEST(Texture2DTest, TruncatedJpegIsNoPicture) {
    Bytes jpg = Picture("baseline_rgb.jpg");
    // The whole file decodes in the table of forms above, so the missing third alone must cause
    // the refusal.
    jpg.resize(jpg.size() * 2 / 3);
    Texture2D t;
    std::string error;
    EXPECT_FALSE(t.LoadImage(jpg, "cut.jpg", &error));
    EXPECT_NE(error.find("not a valid JPEG file"), std::string::npos) << error;
}

TEST(Texture2DTest, DestroyedTexturesReadAsGone) {
    Texture2D t(1, 1);
    engine::Ref<Texture2D> ref(&t);
    EXPECT_TRUE(ref);
    // The object itself is still in scope. Destroy only marks it as gone, which turns the Ref
    // false and makes the width read 0.
    t.Destroy();
    EXPECT_FALSE(ref);
    EXPECT_EQ(t.width(), 0);
}

}  // namespace
