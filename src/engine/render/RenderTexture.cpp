/*
 * Keeps a texture's size apart from its memory: the constructor and Resize only set the
 * dimensions, pixels() allocates on demand, and Release gives the buffer back, so that the next
 * pixels() call starts from zeros at the current size. Temporaries are ordinary textures carrying
 * a flag, and the screen is one shared texture that follows the Screen.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::active;

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), depth_(depthBits) {}

std::uint8_t* RenderTexture::pixels() {
    if (pixels_.empty() && width_ > 0 && height_ > 0)
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    return pixels_.data();
}

std::uint32_t RenderTexture::GetPixel(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Four bytes a pixel, row by row: in a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1)
    // * 4 = 36.
    const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void RenderTexture::Release() {
    pixels_.clear();
    pixels_.shrink_to_fit();
}

void RenderTexture::Destroy() {
    Release();
    if (active.get() == this) active = nullptr;
    MarkDead();
}

void RenderTexture::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size must keep the pixels: screen() calls this on every use and would otherwise
    // wipe what was already drawn.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Release();
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    auto t = std::make_shared<RenderTexture>(width, height, depthBits);
    t->temporary_ = true;
    return t;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (texture) texture->Destroy();
}

const std::shared_ptr<RenderTexture>& RenderTexture::screen() {
    static std::shared_ptr<RenderTexture> s = [] {
        auto t = std::make_shared<RenderTexture>(0, 0, 24);
        t->name = "screen";
        return t;
    }();
    s->Resize(Screen::width(), Screen::height());
    return s;
}

}  // namespace engine
