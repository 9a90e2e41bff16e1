#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/runtime/Bytes.h"

namespace engine {

enum class TextureFormat { RGBA32, RGB24 };

// A picture held in memory as 8-bit RGBA pixels, rows from the top. Nothing
// is drawn; the texture keeps its size and pixels so that code can decode,
// inspect and encode pictures. Handles (Ref<Texture2D>) read as gone once
// Destroy() has run.
class Texture2D : public Object {
public:
    Texture2D() = default;
    // A blank (transparent black) picture of the size; negative sizes are taken as 0.
    Texture2D(int width, int height);

    std::string ToString() const override { return name.empty() ? "Texture2D" : name; }

    int width() const { return width_; }
    int height() const { return height_; }
    // width * height * 4 bytes.
    const Bytes& pixels() const { return pixels_; }
    // RGBA of one pixel (x from the left, y from the top); 0 outside.
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);

    // The largest picture decoded: each side, and the pixel count (64 MiB
    // of RGBA). Pictures come from the network; the size in the header is
    // checked before any pixel is decoded.
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;

    // Replaces size and pixels with the decoded PNG or JPEG picture. Bytes
    // that are no such picture (a GIF, text, a truncated or damaged file)
    // leave the texture as it was and return false, with the reason in
    // *error when asked. A picture larger than the limits is refused before
    // decoding, logged as an error naming `source` (its URL or file).
    bool LoadImage(ByteSpan data, std::string_view source = {}, std::string* error = nullptr);
    // The picture as a PNG file; empty for a texture without pixels.
    Bytes EncodeToPNG() const;

    // A picture of the format; RGB24 keeps every alpha at 255.
    Texture2D(int width, int height, TextureFormat format);
    TextureFormat format() const { return format_; }
    // Copies the rectangle `source` (pixels, y up from the bottom as on the
    // screen) of the active render texture (the screen buffer without one)
    // into this picture with its bottom-left corner at (destX, destY), y up
    // too. Parts outside either picture are left out.
    void ReadPixels(const Rect& source, int destX, int destY);
    // Uploads the pixels; nothing to do here.
    void Apply() {}
    // The engine's 4 x 4 opaque black texture, one for the process.
    static const std::shared_ptr<Texture2D>& blackTexture();

    // Frees the pixels and makes every handle read as gone.
    void Destroy();

    std::string name;

private:
    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    Bytes pixels_;
};

}  // namespace engine
