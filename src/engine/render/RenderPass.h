#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Material;
class RenderTexture;

// What components on a camera's object hear of its renders: just before
// and just after it draws, and its finished picture (an image effect, which
// must Blit `source` into `destination` itself).
class CameraHooks {
public:
    virtual ~CameraHooks() = default;
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
    // Only hooks that say so get the picture (the camera then draws into a
    // temporary texture first).
    virtual bool hasImageEffect() const { return false; }
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination);
};

// The state the draws read: mirrored views flip the triangle winding.
struct GL {
    static bool invertCulling;
};

class Graphics {
public:
    // Copies the picture of `source` into `destination` (the screen when
    // null), scaled to its size; a material is recorded with the copy.
    static void Blit(RenderTexture& source, RenderTexture* destination, const Material* material = nullptr);
};

// One render of a camera, as the pass logs it.
struct RenderRecord {
    std::string camera;  // the camera's object name
    std::string target;  // the target texture's name, "screen" without one
    int order = 0;       // 0 for the first render of the frame
    bool invertCulling = false;
    bool pixels = false;
    std::string blitMaterial;  // the material of the image effect's copy, if any
};

// The frame's render pass, run by the Player after LateUpdate: every
// enabled camera on an active object, by depth (ties in the order they were
// enabled), runs its hooks; pixels are drawn only when asked for
// (SetDrawPixels) or by Camera::Render.
class RenderPass {
public:
    static void Run();
    static void SetDrawPixels(bool draw);
    static bool drawPixels();
    // The renders since the start of the last pass (Camera::Render calls
    // between passes included).
    static const std::vector<RenderRecord>& log();
    // Draws one camera: hooks, image effect, log; `pixels` says whether the
    // rasteriser runs.
    static void RenderCamera(Camera& camera, bool pixels);
    static void Reset();
};

}  // namespace engine
