#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp };

// An off-screen picture cameras draw into: RGBA8 rows from the top, made
// on the first draw (a texture nothing draws into holds no memory). The
// screen is one too (`screen()`), sized as the Screen when drawn.
class RenderTexture : public Object {
public:
    RenderTexture(int width, int height, int depthBits = 0);
    std::string ToString() const override { return name.empty() ? "RenderTexture" : name; }

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    std::string name;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    bool isPowerOfTwo = false;
    bool temporary() const { return temporary_; }

    // The pixel buffer, allocated (transparent black) on first call.
    std::uint8_t* pixels();
    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<std::uint8_t>& pixelData() const { return pixels_; }
    // RGBA of a pixel (x from the left, y from the top); 0 outside or before any draw.
    std::uint32_t GetPixel(int x, int y) const;
    // Frees the pixels; the next draw makes them again.
    void Release();
    // Frees the pixels and makes handles read as gone.
    void Destroy();

    // The texture Texture2D::ReadPixels reads from; null reads the screen.
    static std::shared_ptr<RenderTexture> active;
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // The screen's buffer, resized to the Screen's size on each use.
    static const std::shared_ptr<RenderTexture>& screen();

private:
    friend class SoftwareRasterizer;
    void Resize(int width, int height);
    int width_;
    int height_;
    int depth_;
    bool temporary_ = false;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
