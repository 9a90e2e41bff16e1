#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Camera;
class RenderTexture;
class Renderer;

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

    // One fill of a Draw, in order: target pixels [x0, x1) x [y0, y1), y up;
    // the mesh renderer it drew, or none for a camera's clear and a widget.
    struct DrawnRenderer {
        const Renderer* renderer;
        int x0, y0, x1, y1;
        Color color;
    };
    // While set, each Draw adds its fills to the list, so a caller can tell
    // where an object landed in a picture and what was drawn over it.
    static void RecordRenderers(std::vector<DrawnRenderer>* sink);
};

}  // namespace engine
