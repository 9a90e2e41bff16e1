/*
 * Draws a camera's view as flat coloured rectangles. Draw clears the viewport, lets a Collector
 * walk the active scene and turn widgets and renderers into quads, sorts these and paints them in
 * turn with FillRect. There is no depth buffer, so the sort order alone decides what covers what.
 * Quads and views are in target pixels with y up, while the buffer's rows run from the top, so
 * each write flips the row. While a sink is set, clears and painted quads are also logged to it.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

// Rounds to the nearest step, so 0.5 gives 127.5 and then 128; values outside 0 to 1 are clamped
// first.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A rectangle in target pixels, y up; the default one clips nothing.
struct PixelRect {
    float x0 = -1e30f, y0 = -1e30f, x1 = 1e30f, y1 = 1e30f;
    // Rectangles that don't meet leave a low edge above the high one; Draw takes that as empty.
    void Intersect(const PixelRect& o) {
        x0 = std::max(x0, o.x0), y0 = std::max(y0, o.y0), x1 = std::min(x1, o.x1), y1 = std::min(y1, o.y1);
    }
};

struct Quad {
    int queue;
    long long order;  // panel and widget depth for widgets, 0 for meshes
    float distance;
    float x0, y0, x1, y1;  // target pixels, y up
    Color color;
    PixelRect clip;  // the clipping panels' region
    const Renderer* renderer = nullptr;  // none for widgets
};

// Null means nothing is recorded. The vector belongs to the caller and must outlive every draw
// until the sink is changed.
std::vector<SoftwareRasterizer::DrawnRenderer>* g_drawnSink = nullptr;

// Where a camera draws in its target, in target pixels.
struct View {
    float x, y, w, h;
};

// Clamps the edges rather than the size, so a view hanging over the side is cut, not shifted: x
// -0.25 with width 0.5 on 200 pixels runs from 0 to 50.
View ViewOf(const Camera& cam, const RenderTexture& target) {
    const float tw = static_cast<float>(target.width()), th = static_cast<float>(target.height());
    float x0 = std::clamp(cam.rect.x, 0.0f, 1.0f) * tw, y0 = std::clamp(cam.rect.y, 0.0f, 1.0f) * th;
    float x1 = std::clamp(cam.rect.x + cam.rect.width, 0.0f, 1.0f) * tw;
    float y1 = std::clamp(cam.rect.y + cam.rect.height, 0.0f, 1.0f) * th;
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// One camera's collection for one draw: the matrices, viewport and panel ranks are fixed at
// construction, so a Collector must not be kept while the camera or the panels change.
class Collector {
public:
    Collector(Camera& cam, RenderTexture& target) : cam_(cam), view_(ViewOf(cam, target)), target_(target) {
        worldToCamera_ = cam.worldToCameraMatrix();
        viewProj_ = cam.projectionMatrix() * worldToCamera_;
        auto panels = UIPanel::list();
        // A panel's place in the list is its rank: widgets of later panels are painted over those
        // of earlier ones.
        for (size_t i = 0; i < panels.size(); ++i) panelOrder_[panels[i]] = static_cast<long long>(i);
        // An empty tag turns the filter in AddRenderer off, also when a replacement shader is set
        // without a tag.
        tag_ = cam.replacementShader() ? cam.replacementTag() : std::string();
    }

    void Walk(const SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        // A masked layer hides only this object's own components; the children are still walked,
        // as each has a layer of its own. The & 31 keeps the shift within the mask's bits.
        if (cam_.cullingMask & (1 << (o.layer() & 31))) {
            // A bare widget (a blocker, a collider) has nothing to draw.
            for (auto* w : o.GetComponents<UIWidget>())
                if (w->enabled() && typeid(*w) != typeid(UIWidget)) AddWidget(*w);
            for (auto* r : o.GetComponents<Renderer>())
                if (r->enabled() && !dynamic_cast<ParticleSystemRenderer*>(r)) AddRenderer(*r);
        }
        for (auto* ch : o.children()) Walk(*ch);
    }

    std::vector<Quad> quads;

private:
    // Camera depth and target pixel of a world point; false outside the clip planes.
    bool Project(const Vector3& p, float& px, float& py, float& depth) const {
        Vector3 v = worldToCamera_.MultiplyPoint3x4(p);
        // Camera space looks along negative z, so the sign is turned to make depths in front
        // positive.
        depth = -v.z;
        Vector4 c = viewProj_ * Vector4(p, 1.0f);
        // Fails only where the divide has no result; the near and far planes are tested apart,
        // through InRange.
        if (c.w == 0) return false;
        // Maps -1..1 onto the viewport: with x 100 and width 200, -1 lands on 100, 0 on 200 and 1
        // on 300.
        px = view_.x + (c.x / c.w * 0.5f + 0.5f) * view_.w;
        py = view_.y + (c.y / c.w * 0.5f + 0.5f) * view_.h;
        return true;
    }

    bool InRange(float depth) const { return depth >= cam_.nearClipPlane && depth <= cam_.farClipPlane; }

    // Target pixel (and camera depth) of a widget's world point.
    bool WidgetPixel(const UIRoot* root, const Vector3& c, float& px, float& py, float& d) const {
        // Stays 0 for a widget under a root, which has no camera distance; AddWidget skips the
        // range test for it.
        d = 0;
        if (!root) return Project(c, px, py, d);
        // The toolkit places widgets on the screen itself.
        Vector2 s = root->WorldToScreenPoint(c);
        // Rescales from Screen to target pixels: 600 on an 800 wide Screen becomes 300 in a 400
        // wide target. The max keeps a Screen of size 0 from dividing by zero.
        px = s.x * target_.width() / static_cast<float>(std::max(1, Screen::width()));
        py = s.y * target_.height() / static_cast<float>(std::max(1, Screen::height()));
        return true;
    }

    // What the clipping panels at and above a widget's panel leave visible.
    PixelRect ClipOf(UIPanel* panel, const UIRoot* root) {
        if (!panel) return {};
        // Worked out once per panel and draw, since many widgets can share one.
        if (auto it = clips_.find(panel); it != clips_.end()) return it->second;
        PixelRect r;
        if (panel->clipping != UIPanel::Clipping::None) {
            // Starts inside out so that the first corner sets every edge. If no corner projects it
            // stays that way and hides all of the panel's widgets.
            r = {1e30f, 1e30f, -1e30f, -1e30f};
            for (const Vector3& c : panel->worldCorners()) {
                float px, py, d;
                if (!WidgetPixel(root, c, px, py, d)) continue;
                r.x0 = std::min(r.x0, px), r.x1 = std::max(r.x1, px);
                r.y0 = std::min(r.y0, py), r.y1 = std::max(r.y1, py);
            }
        }
        // Begins at the parent, because a search from the panel's own object could find this panel
        // again and never end.
        const SceneObject* up = panel->sceneObject()->parent();
        if (UIPanel* outer = up ? up->GetComponentInParent<UIPanel>() : nullptr)
            r.Intersect(ClipOf(outer, root));
        clips_[panel] = r;
        return r;
    }

    void AddWidget(const UIWidget& w) {
        auto corners = w.worldCorners();
        // Queue 3000 puts widgets after meshes without a material, which use 2000.
        Quad q{3000, 0, 0, 1e30f, 1e30f, -1e30f, -1e30f, w.color, {}};
        q.color.a = w.finalAlpha();
        if (q.color.a <= 0) return;
        UIRoot* root = w.root();
        float depthSum = 0;
        for (const auto& c : corners) {
            float px, py, d;
            // One corner without a position drops the whole widget, whereas AddRenderer leaves out
            // just that corner.
            if (!WidgetPixel(root, c, px, py, d)) return;
            depthSum += d;
            q.x0 = std::min(q.x0, px), q.x1 = std::max(q.x1, px);
            q.y0 = std::min(q.y0, py), q.y1 = std::max(q.y1, py);
        }
        q.distance = depthSum / 4;
        if (!root && !InRange(q.distance)) return;
        long long panel = 0;
        if (UIPanel* p = w.panel()) {
            if (auto it = panelOrder_.find(p); it != panelOrder_.end()) panel = it->second;
            q.clip = ClipOf(p, root);
        }
        // Packs panel rank above widget depth in one number. Adding 2^31 makes the depth part
        // non-negative, so depth -5 in panel 1 still sorts after depth 5 in panel 0 instead of
        // borrowing from the rank. A panel missing from the list ranks as 0.
        q.order = (panel << 32) + static_cast<long long>(w.depth) + (1LL << 31);
        quads.push_back(q);
    }

    void AddRenderer(Renderer& r) {
        // Reads the shared material on purpose: material() would clone it merely because the
        // object was drawn.
        Material* m = r.sharedMaterial();
        // With a replacement tag, only renderers whose material has a value for it are drawn; one
        // without a material is left out.
        if (!tag_.empty() && (!m || m->GetTag(tag_).empty())) return;
        const SceneObject& o = *r.sceneObject();
        std::vector<Vector3> verts;
        if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(&r); s && s->sharedMesh)
            verts = s->sharedMesh->vertices();
        else if (auto* f = o.GetComponent<MeshFilter>(); f && f->sharedMesh)
            verts = f->sharedMesh->vertices();
        // A unit cube stands for a renderer without vertices, so it still shows at its transform's
        // place and size.
        Vector3 mn(-0.5f, -0.5f, -0.5f), mx(0.5f, 0.5f, 0.5f);
        if (!verts.empty()) {
            mn = mx = verts[0];
            for (const auto& v : verts) mn = Vector3::Min(mn, v), mx = Vector3::Max(mx, v);
        }
        const Matrix4x4 toWorld = o.transform().localToWorldMatrix();
        Quad q{m ? m->renderQueue() : 2000, 0, 0, 1e30f, 1e30f, -1e30f, -1e30f, Color(), {}};
        Vector3 centre = toWorld.MultiplyPoint3x4((mn + mx) * 0.5f);
        float cx, cy;
        // The box's centre alone decides the range test and the sort distance, so a large mesh is
        // kept or dropped as a whole.
        if (!Project(centre, cx, cy, q.distance) || !InRange(q.distance)) return;
        for (int i = 0; i < 8; ++i) {
            // The three bits of i pick the box corner: 5 is binary 101, giving max x, min y and
            // max z.
            Vector3 local((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
            float px = 0, py = 0, d = 0;
            // A corner behind the camera has no place on the screen.
            if (!Project(toWorld.MultiplyPoint3x4(local), px, py, d)) continue;
            q.x0 = std::min(q.x0, px), q.x1 = std::max(q.x1, px);
            q.y0 = std::min(q.y0, py), q.y1 = std::max(q.y1, py);
        }
        if (m && m->colors().count("_Color"))
            q.color = m->GetColor("_Color");
        else if (m && m->colors().count("_TintColor"))
            q.color = m->GetColor("_TintColor");
        else
            q.color = SoftwareRasterizer::NameColor(o.name().data(), o.name().size());
        q.renderer = &r;
        quads.push_back(q);
    }

    Camera& cam_;
    View view_;
    RenderTexture& target_;
    Matrix4x4 worldToCamera_, viewProj_;
    std::unordered_map<const UIPanel*, long long> panelOrder_;
    std::unordered_map<const UIPanel*, PixelRect> clips_;
    std::string tag_;
};

}  // namespace

// An FNV-1a hash of the name, whose low 24 bits become red, green and blue, so equal names get
// equal colours in every run. The unsigned cast keeps bytes above 127 from being sign-extended.
Color SoftwareRasterizer::NameColor(const char* name, std::size_t length) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < length; ++i) h = (h ^ static_cast<unsigned char>(name[i])) * 16777619u;
    return Color(((h >> 16) & 255) / 255.0f, ((h >> 8) & 255) / 255.0f, (h & 255) / 255.0f, 1.0f);
}

void SoftwareRasterizer::Clear(Camera& camera, RenderTexture& target) {
    if (camera.clearFlags == CameraClearFlags::Depth || camera.clearFlags == CameraClearFlags::Nothing) {
        // Nothing is cleared, but the buffer must exist from here on, even if no quad follows.
        target.pixels();
        return;
    }
    const View v = ViewOf(camera, target);
    const int x0 = static_cast<int>(std::lround(v.x)), y0 = static_cast<int>(std::lround(v.y));
    const int x1 = static_cast<int>(std::lround(v.x + v.w)), y1 = static_cast<int>(std::lround(v.y + v.h));
    const Color& c = camera.backgroundColor;
    // A clear replaces what lies under it whatever its alpha.
    if (g_drawnSink) g_drawnSink->push_back({nullptr, x0, y0, x1, y1, Color(c.r, c.g, c.b, 1.0f)});
    const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    std::uint8_t* p = target.pixels();
    const int w = target.width(), h = target.height();
    for (int y = std::max(y0, 0); y < std::min(y1, h); ++y) {
        // Row 0 of the buffer is the top: with a height of 100, y 0 is written to row 99.
        std::uint8_t* row = p + static_cast<size_t>(h - 1 - y) * w * 4;
        for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) std::memcpy(row + x * 4, px, 4);
    }
}

void SoftwareRasterizer::FillRect(RenderTexture& target, int x0, int y0, int x1, int y1, const Color& c) {
    const int w = target.width(), h = target.height();
    // The upper edges are exclusive, so x0 2 and x1 5 fill columns 2, 3 and 4.
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w), y1 = std::min(y1, h);
    if (x0 >= x1 || y0 >= y1) return;
    const int a = ToByte(c.a);
    // Leaves before pixels() is called, so an invisible fill allocates nothing.
    if (a == 0) return;
    const int r = ToByte(c.r), g = ToByte(c.g), b = ToByte(c.b), ia = 255 - a;
    std::uint8_t* p = target.pixels();
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* q = p + (static_cast<size_t>(h - 1 - y) * w + x0) * 4;
        for (int x = x0; x < x1; ++x, q += 4) {
            // Blends over the old value, with 127 added to round to the nearest: 200 at alpha 128
            // over 100 is (25600 + 12700 + 127) / 255 = 150.
            q[0] = static_cast<std::uint8_t>((r * a + q[0] * ia + 127) / 255);
            q[1] = static_cast<std::uint8_t>((g * a + q[1] * ia + 127) / 255);
            q[2] = static_cast<std::uint8_t>((b * a + q[2] * ia + 127) / 255);
            // Coverage adds up without passing 255: over an opaque pixel the second term is
            // exactly 255 - a.
            q[3] = static_cast<std::uint8_t>(a + (q[3] * ia + 127) / 255);
        }
    }
}

void SoftwareRasterizer::Draw(Camera& camera, RenderTexture& target) {
    Clear(camera, target);
    Collector collect(camera, target);
    for (SceneObject* root : Scene::Active().roots()) collect.Walk(*root);
    auto& quads = collect.quads;
    // Lower queues go first, then lower order, then the farther quad, so that nearer ones cover
    // it: at equal queue and order, distance 10 is painted before 5. The sort is stable, so full
    // ties keep the order of the scene walk.
    std::stable_sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        return a.distance > b.distance;
    });
    const View v = ViewOf(camera, target);
    const float vx1 = v.x + v.w, vy1 = v.y + v.h;
    for (const Quad& q : quads) {
        // Pixels whose centres lie inside the quad, its panels' clip region and the viewport.
        float x0 = std::max({q.x0, v.x, q.clip.x0}), y0 = std::max({q.y0, v.y, q.clip.y0});
        float x1 = std::min({q.x1, vx1, q.clip.x1}), y1 = std::min({q.y1, vy1, q.clip.y1});
        if (x0 >= x1 || y0 >= y1) continue;
        // Rounds by pixel centres: a left edge at 2.3 starts at pixel 2, whose centre is 2.5, and
        // one at 2.6 starts at 3. Both edges use the same formula, so quads sharing an edge
        // neither overlap nor leave a gap.
        const int px0 = static_cast<int>(std::ceil(x0 - 0.5f)), py0 = static_cast<int>(std::ceil(y0 - 0.5f));
        const int px1 = static_cast<int>(std::ceil(x1 - 0.5f)), py1 = static_cast<int>(std::ceil(y1 - 0.5f));
        FillRect(target, px0, py0, px1, py1, q.color);
        // Logged in painting order, with a null renderer for widgets; quads skipped above are not
        // logged.
        if (g_drawnSink) g_drawnSink->push_back({q.renderer, px0, py0, px1, py1, q.color});
    }
}

void SoftwareRasterizer::RecordRenderers(std::vector<DrawnRenderer>* sink) {
    g_drawnSink = sink;
}

}  // namespace engine
