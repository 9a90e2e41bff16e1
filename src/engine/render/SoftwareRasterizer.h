#pragma once

#include <cstdint>

namespace engine {

class Camera;
class RenderTexture;
struct Color;

// Draws what a camera sees into a picture as flat quads: UI widgets (labels
// as their boxes) from their world corners, coloured by colour times final
// alpha; mesh renderers as the screen rectangle of their world bounds,
// coloured by "_Color", else "_TintColor", else a colour made from the
// object's name. Queues first (widgets after opaque meshes, by panel and
// widget depth), then far to near; a widget shows only inside the clip
// regions of the clipping panels at and above it. Culling masks, active and enabled flags,
// the near and far planes and the viewport hold; nothing else of a real
// renderer is here.
class SoftwareRasterizer {
public:
    static void Clear(Camera& camera, RenderTexture& target);
    static void Draw(Camera& camera, RenderTexture& target);
    // Blends a colour over the pixel rectangle [x0, x1) x [y0, y1) (y up from the bottom).
    static void FillRect(RenderTexture& target, int x0, int y0, int x1, int y1, const Color& c);
    // The colour an object without a colour property draws in.
    static Color NameColor(const char* name, std::size_t length);
};

}  // namespace engine
