/*
 * Draws a frame by running the cameras in order of depth, calling each one's hooks around the
 * drawing and logging a record for it. State is shared through P(): Blit notes the material it
 * used, and RenderCamera copies that note into the record. Nothing here locks, so calls must not
 * overlap between threads.
 */
#include "engine/render/RenderPass.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

bool GL::invertCulling = false;

namespace {
struct PassState {
    std::vector<RenderRecord> log;
    bool drawPixels = false;
    std::string lastBlit;
};
PassState& P() {
    static PassState p;
    return p;
}
}  // namespace

void CameraHooks::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    Graphics::Blit(source, &destination);
}

void Graphics::Blit(RenderTexture& source, RenderTexture* destination, const Material* material) {
    RenderTexture& dst = destination ? *destination : *RenderTexture::screen();
    // Noted before the early returns, so a blit that moves no pixels still shows up in the
    // camera's record.
    P().lastBlit = material ? (material->name().empty() ? std::string("material") : material->name()) : "";
    if (&dst == &source) return;
    const int sw = source.width(), sh = source.height(), dw = dst.width(), dh = dst.height();
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    const std::uint8_t* in = source.pixels();
    std::uint8_t* out = dst.pixels();
    if (sw == dw && sh == dh) {
        std::memcpy(out, in, static_cast<size_t>(sw) * sh * 4);
    } else {
        // Nearest-pixel scaling: from width 4 to width 2, target column 1 reads source column 1 *
        // 4 / 2 = 2.
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x)
                std::memcpy(out + (static_cast<size_t>(y) * dw + x) * 4,
                            in + (static_cast<size_t>(y * sh / dh) * sw + x * sw / dw) * 4, 4);
    }
    const Shader* shader = material ? material->shader().get() : nullptr;
    if (shader && shader->blitProgram == Shader::BlitProgram::Grayscale) {
        // Rec. 601 luma in integers; alpha stays.
        std::uint8_t* p = out;
        // Works on the copy in the destination, so the source keeps its colours. The weights add
        // up to 1000 and the 500 rounds: pure red gives (76245 + 500) / 1000 = 76, and white stays
        // 255.
        for (size_t i = 0, n = static_cast<size_t>(dw) * dh; i < n; ++i, p += 4) {
            const auto y = static_cast<std::uint8_t>((p[0] * 299 + p[1] * 587 + p[2] * 114 + 500) / 1000);
            p[0] = p[1] = p[2] = y;
        }
    }
}

void RenderPass::RenderCamera(Camera& camera, bool pixels) {
    PassState& p = P();
    SceneObject* go = camera.sceneObject();
    std::vector<CameraHooks*> hooks;
    // The list is fixed before any hook runs, so a hook disabled midway still gets its later
    // calls. Disabled behaviours are left out; a hook component that is no Behaviour has no such
    // switch and is taken.
    for (Component* c : go->GetComponents())
        if (auto* h = dynamic_cast<CameraHooks*>(c);
            h && (!dynamic_cast<Behaviour*>(c) || dynamic_cast<Behaviour*>(c)->enabled()))
            hooks.push_back(h);
    // Runs before the record is filled, so a culling change made by a hook is recorded and applies
    // to the drawing.
    for (auto* h : hooks) h->OnPreRender();
    RenderRecord rec;
    rec.camera = go->name();
    rec.target = camera.targetTexture ? camera.targetTexture->ToString() : "screen";
    rec.order = static_cast<int>(p.log.size());
    rec.invertCulling = GL::invertCulling;
    rec.pixels = pixels;
    // Keeps blits of earlier cameras and of the pre-render hooks out of this record.
    p.lastBlit.clear();
    // The target as the camera had it before the hooks could change it.
    std::shared_ptr<RenderTexture> target =
        camera.targetTexture ? camera.targetTexture : RenderTexture::screen();
    CameraHooks* effect = nullptr;
    // With several image effects the last in component order wins; the others are not run.
    for (auto* h : hooks)
        if (h->hasImageEffect()) effect = h;
    if (pixels) {
        if (effect) {
            // The effect needs separate source and destination pictures. The copy starts from the
            // target's present pixels, so the camera draws over what earlier cameras left there.
            RenderTexture source(target->width(), target->height(), 24);
            std::memcpy(source.pixels(), target->pixels(), target->pixelData().size());
            SoftwareRasterizer::Draw(camera, source);
            effect->OnRenderImage(source, *target);
        } else {
            SoftwareRasterizer::Draw(camera, *target);
        }
    } else if (effect) {
        // No pixels to pass on; the effect still runs so its state follows.
        RenderTexture none(0, 0);
        effect->OnRenderImage(none, none);
    }
    rec.blitMaterial = p.lastBlit;
    // Reached only if nothing above threw, so a camera whose pre-render hook or effect throws
    // leaves no record.
    p.log.push_back(std::move(rec));
    for (auto* h : hooks) h->OnPostRender();
}

void RenderPass::Run() {
    P().log.clear();
    std::vector<Camera*> cams = Camera::allCameras();
    // Lower depths draw first; being stable, the sort keeps cameras of equal depth in their listed
    // order.
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // A hook may destroy or disable a camera still waiting its turn, so each is held by Ref and
    // tested again just before it is drawn.
    std::vector<Ref<Camera>> refs(cams.begin(), cams.end());
    for (auto& r : refs)
        if (Camera* c = r.Get(); c && c->enabled() && c->sceneObject()->activeInHierarchy()) {
            // A hook that throws costs its camera this frame, not the frame.
            try {
                RenderCamera(*c, P().drawPixels);
            } catch (const std::exception& e) {
                Console::LogException(e.what());
            }
        }
}

void RenderPass::SetDrawPixels(bool draw) {
    P().drawPixels = draw;
}

bool RenderPass::drawPixels() {
    return P().drawPixels;
}

const std::vector<RenderRecord>& RenderPass::log() {
    return P().log;
}

void RenderPass::Reset() {
    // Replacing the whole state also turns pixel drawing off and empties the log that log() refers
    // to.
    P() = PassState();
    GL::invertCulling = false;
    RenderTexture::active = nullptr;
}

}  // namespace engine
