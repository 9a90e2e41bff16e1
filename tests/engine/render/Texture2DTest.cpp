#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "engine/render/Texture2D.h"

using engine::Bytes;
using engine::Texture2D;

namespace {

TEST(Texture2DTest, PngRoundTripKeepsSizeAndPixels) {
    Texture2D t(3, 2);
    t.SetPixel(0, 0, 255, 0, 0);
    t.SetPixel(2, 1, 1, 2, 3, 4);
    Bytes png = t.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    Texture2D back;
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.GetPixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(back.GetPixel(2, 1), 0x01020304u);
    EXPECT_EQ(back.GetPixel(1, 1), 0u);
    EXPECT_EQ(back.GetPixel(5, 5), 0u);  // outside
}

TEST(Texture2DTest, DecodesJpeg) {
    unsigned char rgb[4 * 4 * 3];
    for (auto& c : rgb) c = 200;
    Bytes jpg;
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
    EXPECT_EQ(t.pixels().size(), 64u);
}

TEST(Texture2DTest, NonPicturesLeaveTheTextureAsItWas) {
    Texture2D t(2, 2);
    const std::string gif = "GIF89a\x01\x00\x01\x00";
    EXPECT_FALSE(t.LoadImage(engine::AsBytes(gif)));
    EXPECT_FALSE(t.LoadImage(engine::AsBytes("hello")));
    EXPECT_FALSE(t.LoadImage({}));
    Bytes png = Texture2D(4, 4).EncodeToPNG();
    png.resize(png.size() / 2);  // truncated
    EXPECT_FALSE(t.LoadImage(png));
    EXPECT_EQ(t.width(), 2);
    EXPECT_TRUE(Texture2D().EncodeToPNG().empty());
}

TEST(Texture2DTest, DestroyedTexturesReadAsGone) {
    Texture2D t(1, 1);
    engine::Ref<Texture2D> ref(&t);
    EXPECT_TRUE(ref);
    t.Destroy();
    EXPECT_FALSE(ref);
    EXPECT_EQ(t.width(), 0);
}

}  // namespace
