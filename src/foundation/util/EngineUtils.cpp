/*
 * Changes colours, draw order, materials and hierarchy of scene objects, converts positions
 * between cameras and evaluates a spline. Conversions between cameras go through screen space: one
 * camera projects the point and another places it back in a world. Seat positions build on this,
 * from GetTargetPos through GetChairPos to CalculateSeatPos, with anchors and chair data read from
 * the hooks. The cameras are looked up in GlobalObjs at each call, so they must be set before a
 * camera helper runs.
 */
#include "foundation/util/EngineUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "foundation/Error.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/ButtonCallbacks.h"
#include "foundation/util/DeviceFacts.h"
#include "foundation/util/GlobalObjs.h"
#include "foundation/util/LuaCallHelper.h"

namespace client {

using engine::Vector3;

EngineUtils::Hooks EngineUtils::hooks;

namespace {

Vector3 BottomCenter() {
    return EngineUtils::hooks.bottomCenter ? EngineUtils::hooks.bottomCenter() : Vector3::zero;
}
Vector3 TopCenter() {
    return EngineUtils::hooks.topCenter ? EngineUtils::hooks.topCenter() : Vector3::zero;
}
constexpr float kReferenceAspect = 1.7777778f;
// Seat distances in the UI camera's local space: sideways from the centre, then inwards from the
// top or bottom anchor.
constexpr float kSeatOffsetX = 284.0f;
constexpr float kSeatInsetY = 37.0f;
// Added to the screen y after projection, so it is in screen units and does not scale with the UI.
constexpr float kSeatScreenShiftY = -9.06f;
constexpr float kDefaultTargetDepth = 5.06f;

engine::Camera& Cam(const engine::Ref<engine::Camera>& ref, const char* what) {
    engine::Camera* c = ref.Get();
    if (!c) throw Error(std::string("EngineUtils: the ") + what + " is missing");
    return *c;
}
engine::Camera& MainCam() {
    return Cam(GlobalObjs::s_mainCam, "main camera");
}
engine::Camera& UiCam() {
    return Cam(GlobalObjs::s_nguiCam, "UI camera");
}

void SetQueueOfActiveRenderers(engine::SceneObject* go, int queue) {
    if (!go) return;
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>())
        if (auto* m = r->material()) m->SetRenderQueue(queue);
}

// Masks each argument to its low byte, so callers may pass a shifted word with higher bits still
// in it.
engine::Color FromBytes(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return engine::Color((r & 0xFF) / 255.0f, (g & 0xFF) / 255.0f, (b & 0xFF) / 255.0f, (a & 0xFF) / 255.0f);
}
}  // namespace

// ---- Colours

void EngineUtils::SetUiColor(engine::SceneObject* go, const engine::Color& color) {
    if (!go) return;
    for (auto* s : go->GetComponentsInChildren<engine::UISprite>(true)) s->color = color;
    for (auto* l : go->GetComponentsInChildren<engine::UILabel>(true)) l->color = color;
    for (auto* b : go->GetComponentsInChildren<engine::UIButton>()) b->defaultColor = color;
}

// 0x80FF0000 gives red 1, green and blue 0, and alpha 128/255, about 0.5.
engine::Color EngineUtils::parseColor(std::uint32_t argb) {
    return FromBytes(argb >> 16, argb >> 8, argb, argb >> 24);
}

engine::Color EngineUtils::parseSolidColor(std::uint32_t rgb) {
    return FromBytes(rgb >> 16, rgb >> 8, rgb, 0xFF);
}

// The low byte is red here: 0x0000FF is pure red, which parseSolidColor would read as blue.
engine::Color EngineUtils::parseSolidColorBGR(std::uint32_t bgr) {
    return FromBytes(bgr, bgr >> 8, bgr >> 16, 0xFF);
}

// ---- Render queues and panel depths

void EngineUtils::ChangeRenderQueue(engine::SceneObject* go, int queue) {
    SetQueueOfActiveRenderers(go, queue);
}

void EngineUtils::setParticleRenderQueue(engine::SceneObject* go, int queue) {
    SetQueueOfActiveRenderers(go, queue);
}

// A panel that starts at 3000 with 4 draw calls gives 3005; without a panel the answer is 3000.
int EngineUtils::GetNextRenderQueue(const engine::UIPanel* panel) {
    if (!panel) return 3000;
    return panel->startingRenderQueue + panel->drawCallCount + 1;
}

void EngineUtils::ChangeParticleRenderQueue(engine::SceneObject* go, engine::UIPanel* panel, bool delayed,
                                            int offset) {
    // The job may run after the objects are destroyed, so it holds references it can test rather
    // than raw pointers.
    engine::Ref<engine::SceneObject> goRef(go);
    engine::Ref<engine::UIPanel> panelRef(panel);
    auto job = [goRef, panelRef, offset] {
        engine::SceneObject* o = goRef.Get();
        engine::UIPanel* p = panelRef.Get();
        if (!o || !p) return;
        SetQueueOfActiveRenderers(o, p->startingRenderQueue + p->drawCallCount + offset);
    };
    if (delayed)
        DelayCallMgr::Call(job, 5.0f * engine::Time::deltaTime());
    else
        job();
}

void EngineUtils::ChangeParticleRenderQueueBetweenTwoPanel(engine::SceneObject* go, engine::UIPanel* back,
                                                           engine::UIPanel* front) {
    if (!go || !back || !front) return;
    // The base is read before the mode changes and written back after, so the back panel keeps its
    // starting queue once it is explicit.
    int base = back->startingRenderQueue;
    back->renderQueue = engine::UIPanel::RenderQueue::Explicit;
    back->SetStartingRenderQueue(base);
    int n = back->drawCallCount;
    // With a base of 3000 and 4 draw calls the particles get 3005 and the front panel starts at
    // 3006, so the order is back, particles, front. The numbers are fixed at the call and do not
    // follow draw calls the back panel gains later.
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>(true))
        if (r->sharedMaterial()) r->material()->SetRenderQueue(base + n + 1);
    front->renderQueue = engine::UIPanel::RenderQueue::Explicit;
    front->SetStartingRenderQueue(base + n + 2);
}

void EngineUtils::ChangeParticleRenderQueueBetweenTwoPanel(engine::SceneObject* go,
                                                           engine::SceneObject* backObj,
                                                           engine::SceneObject* frontObj) {
    if (!go || !backObj || !frontObj) return;
    auto* back = backObj->GetComponent<engine::UIPanel>();
    auto* front = frontObj->GetComponent<engine::UIPanel>();
    if (!back || !front) return;
    ChangeParticleRenderQueueBetweenTwoPanel(go, back, front);
}

void EngineUtils::AdjustPanelDepth(engine::SceneObject* go, int delta) {
    if (!go) return;
    for (auto* p : go->GetComponentsInChildren<engine::UIPanel>(true)) p->depth += delta;
}

int EngineUtils::ComparePanelDepth(const engine::UIPanel* a, const engine::UIPanel* b) {
    if (a->depth < b->depth) return -1;
    if (a->depth > b->depth) return 1;
    return 0;
}

void EngineUtils::SetPanelDepth(std::vector<engine::UIPanel*>& panels, int startDepth) {
    // One comparison object for the process, as the sort is called often.
    static const auto compare = [](const engine::UIPanel* a, const engine::UIPanel* b) {
        return ComparePanelDepth(a, b) < 0;
    };
    // The caller's vector is reordered too. Depths 7, 3, 5 from start 10 become 12, 10, 11; panels
    // of equal depth may end in either order, as std::sort is not stable.
    std::sort(panels.begin(), panels.end(), compare);
    int depth = startDepth;
    for (auto* p : panels) p->depth = depth++;
}

// ---- Materials, meshes and particles

void EngineUtils::ChangeMeshRender(engine::SceneObject* go, std::shared_ptr<engine::Material> material) {
    if (!go) return;
    auto skinned = go->GetComponentsInChildren<engine::SkinnedMeshRenderer>();
    // Plain mesh renderers change only when no skinned one is found, so beside a skinned mesh they
    // keep their material.
    if (!skinned.empty()) {
        for (auto* r : skinned) r->SetSharedMaterial(material);
        return;
    }
    for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>()) r->SetSharedMaterial(material);
}

void EngineUtils::ChangeMaterialColor(engine::SceneObject* go, const engine::Color& color,
                                      const std::string& propertyName) {
    if (!go) return;
    auto apply = [&](engine::Renderer* r) {
        engine::Material* shared = r->sharedMaterial();
        if (shared && shared->HasProperty(propertyName)) r->material()->SetColor(propertyName, color);
    };
    for (auto* r : go->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) apply(r);
    for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>()) apply(r);
}

void EngineUtils::ScaleParticleInChildren(engine::SceneObject* go, float factor, bool withLifetime) {
    if (!go) return;
    for (auto* ps : go->GetComponentsInChildren<engine::ParticleSystem>()) {
        // The factors multiply the current values, so calls accumulate: 2 and then 3 gives 6 times
        // the first size.
        ps->startSize *= factor;
        ps->startSpeed *= factor;
        if (withLifetime) ps->startLifetime *= factor;
    }
}

void EngineUtils::ReversalModelNormal(engine::SceneObject* go) {
    if (!go) return;
    auto* filter = go->GetComponentInChildren<engine::MeshFilter>();
    if (!filter) return;
    engine::Mesh* mesh = filter->mesh();
    if (!mesh) return;
    // Normals decide the lighting and corner order decides which side is visible, so both are
    // turned: triangle 0, 1, 2 becomes 2, 1, 0. A second call turns the mesh back.
    auto normals = mesh->normals();
    for (auto& n : normals) n = -n;
    mesh->SetNormals(std::move(normals));
    auto triangles = mesh->triangles();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 2]);
    mesh->SetTriangles(std::move(triangles));
}

// ---- Hierarchy and widget slots

void EngineUtils::changeAllDescendant(engine::Transform* t, int layer) {
    if (!t) return;
    t->sceneObject()->SetLayer(layer);
    for (int i = 0; i < t->childCount(); ++i) changeAllDescendant(t->GetChild(i), layer);
}

void EngineUtils::ClearChildren(engine::SceneObject* go) {
    if (!go) return;
    for (auto* child : go->children()) engine::Destroy(child);
}

// Searches depth first: a child's whole subtree comes before its next sibling, so a deep match can
// win over a shallow one. The start itself is not compared.
engine::Transform* EngineUtils::FindChild(engine::Transform* start, const std::string& name) {
    if (!start) return nullptr;
    for (int i = 0; i < start->childCount(); ++i) {
        engine::Transform* child = start->GetChild(i);
        if (child->sceneObject()->name() == name) return child;
        if (auto* hit = FindChild(child, name)) return hit;
    }
    return nullptr;
}

// Climbs to the root and puts each name in front, as in "root/panel/gun". A text already in path
// stays as the tail, so pass an empty one for a plain path.
void EngineUtils::GetPathInHierarchy(engine::Transform* t, std::string& path) {
    for (; t; t = t->parent()) {
        const std::string& name = t->sceneObject()->name();
        path = path.empty() ? name : name + "/" + path;
    }
}

engine::UILabel* EngineUtils::SetLabelOf(engine::Object* slot, const std::string& text) {
    auto* go = dynamic_cast<engine::SceneObject*>(slot);
    auto* label = go ? go->GetComponent<engine::UILabel>() : nullptr;
    if (label) label->text = text;
    return label;
}

ButtonCallbacks* EngineUtils::SetBtnBhvOf(engine::Object* slot,
                                          std::function<void(engine::SceneObject*)> onClick) {
    auto* go = dynamic_cast<engine::SceneObject*>(slot);
    auto* button = go ? go->GetComponent<ButtonCallbacks>() : nullptr;
    if (button) button->onBtnClick = std::move(onClick);
    return button;
}

// ---- Screen positions

Vector3 EngineUtils::UiCoordinateTransform(engine::SceneObject* from, const Vector3& point,
                                           engine::SceneObject* to) {
    Vector3 world = from->transform().TransformPoint(point);
    return to->transform().InverseTransformPoint(world);
}

// The screen point's z, the distance from the main camera, passes on as the distance from the UI
// camera.
Vector3 EngineUtils::MainWorldToUiPos(const Vector3& world) {
    return UiCam().ScreenToWorldPoint(MainCam().WorldToScreenPoint(world));
}

Vector3 EngineUtils::MainWorldToUiRelativePos(const Vector3& world, engine::SceneObject* relativeTo) {
    return relativeTo->transform().InverseTransformPoint(MainWorldToUiPos(world));
}

Vector3 EngineUtils::MainWorldToUiLocalPos(const Vector3& world) {
    engine::SceneObject* panel = GlobalObjs::s_gamePanel.Get();
    if (!panel) throw Error("EngineUtils: the game panel is missing");
    return MainWorldToUiRelativePos(world, panel);
}

// Takes a screen point, whose z sets how far from the main camera the result lies.
Vector3 EngineUtils::UiPosToMainWorldPos(const Vector3& screenPoint) {
    return MainCam().ScreenToWorldPoint(screenPoint);
}

Vector3 EngineUtils::MonsterPosToUiWorldPos(const Vector3& world) {
    engine::Camera& aux = Cam(GlobalObjs::s_AuxCam0, "first auxiliary camera");
    return UiCam().ScreenToWorldPoint(aux.WorldToScreenPoint(world));
}

// Moves the point to a depth of 2 from the main camera while it keeps its place on the screen.
Vector3 EngineUtils::StandardZ(const Vector3& world) {
    engine::Camera& main = MainCam();
    Vector3 s = main.WorldToScreenPoint(world);
    s.z = 2.0f;
    return main.ScreenToWorldPoint(s);
}

// Asks the scripts for the gun of a chair. An empty result or a missing transform is logged and
// gives zero, which looks the same as a real position at the origin.
Vector3 EngineUtils::GetGunPosInUi(int chair) {
    auto results = LuaCallHelper::CallLuaFunction("GunPanel.GetGunTrans", {engine::Value(chair)});
    if (!results || results->empty()) {
        GameLogger::LogFormatError("GetGunPosInUi: GunPanel.GetGunTrans returned nothing for chair {0}",
                                   {engine::Value(chair)});
        return Vector3::zero;
    }
    engine::Object* first = (*results)[0].AsObject();
    engine::Transform* t = dynamic_cast<engine::Transform*>(first);
    if (!t)
        if (auto* go = dynamic_cast<engine::SceneObject*>(first)) t = &go->transform();
    if (!t) {
        GameLogger::LogError("GetGunPosInUi: the gun transform of chair " + std::to_string(chair) +
                             " is missing");
        return Vector3::zero;
    }
    return t->position();
}

Vector3 EngineUtils::GunPosToUiRelativePos(int chair, engine::SceneObject* relativeTo) {
    return relativeTo->transform().InverseTransformPoint(GetGunPosInUi(chair));
}

// The point lies in the UI camera's local space. Of the offset, y shifts the screen point and z is
// the distance from the main camera; x is not read.
Vector3 EngineUtils::CalculateSeatPos(const Vector3& uiPoint, const Vector3& offset) {
    engine::Camera& ui = UiCam();
    Vector3 uiWorld = ui.transform().TransformPoint(uiPoint);
    Vector3 s = ui.WorldToScreenPoint(uiWorld);
    return MainCam().ScreenToWorldPoint(Vector3(s.x, s.y + offset.y, offset.z));
}

Vector3 EngineUtils::GetChairPos(int chair, float depth) {
    float factor =
        (static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())) /
        kReferenceAspect;
    // Narrow screens keep the base distance. At 2400 by 1080 the factor is 1.25 and x becomes 355;
    // at 4:3 the 0.75 is raised to 1 and x stays 284.
    factor = std::max(factor, 1.0f);
    float x = kSeatOffsetX * factor;
    Vector3 ui;
    // Odd chairs sit on the left and even ones on the right, 1 and 2 at the bottom, 3 and 4 at the
    // top. Other numbers, such as -1 for no local player, give zero.
    switch (chair) {
        case 1:
            ui = Vector3(-x, BottomCenter().y + kSeatInsetY, 0);
            break;
        case 2:
            ui = Vector3(x, BottomCenter().y + kSeatInsetY, 0);
            break;
        case 3:
            ui = Vector3(-x, TopCenter().y - kSeatInsetY, 0);
            break;
        case 4:
            ui = Vector3(x, TopCenter().y - kSeatInsetY, 0);
            break;
        default:
            return Vector3::zero;
    }
    return CalculateSeatPos(ui, Vector3(0, kSeatScreenShiftY, depth));
}

Vector3 EngineUtils::GetTargetPos(int posID, bool isSameZ, engine::Transform* t, int startIndex) {
    float depth = kDefaultTargetDepth;
    // Keeps the target at the same distance from the main camera as t; without t the default
    // stays.
    if (isSameZ && t) depth = MainCam().WorldToScreenPoint(t->position()).z;
    switch (posID) {
        case 1: {
            int chair = 1;
            // Tries the four chairs in turn from startIndex (1 to 4) and wraps past 4 to 1, so 3
            // tries 3, 4, 1, 2. The first taken one wins; with none, or no hook, chair 1 is used.
            for (int h = -4; h <= -1; ++h) {
                int u = startIndex + h;
                int candidate = (u + 4 < 5 ? u + 4 : u) % 5;
                if (hooks.chairTaken && hooks.chairTaken(candidate)) {
                    chair = candidate;
                    break;
                }
            }
            return GetChairPos(chair, depth);
        }
        case 2:
        case 5:
            return CalculateSeatPos(Vector3::zero, Vector3::zero);
        case 3:
            return GetChairPos(hooks.myChairId ? hooks.myChairId() : -1, depth);
        default:
            return Vector3::zero;
    }
}

// ---- Device

bool EngineUtils::IsLowDevice() {
    // A device with exactly the limit counts as low.
    return engine::Application::systemMemorySize() <= kLowMemoryMb;
}

void EngineUtils::Vibrate() {
    if (hooks.vibrationEnabled && hooks.vibrationEnabled()) engine::Application::Vibrate();
}

void EngineUtils::CopyToClipBoard(const std::string& text) {
    DeviceFacts::SetClipboard(text);
}

void EngineUtils::ActiveScreenAutoRotate(bool on) {
    engine::Screen::SetAutorotateToLandscapeLeft(on);
    engine::Screen::SetAutorotateToLandscapeRight(on);
}

void EngineUtils::PrintSystemInfo() {
    using A = engine::Application;
    GameLogger::Log(
        A::operatingSystem() + " " + A::processorType() + " " + std::to_string(A::processorCount()) +
        " memorySize:" + std::to_string(A::systemMemorySize()) + " Graphics: " + A::graphicsDeviceName() +
        " vendor: " + A::graphicsDeviceVendor() + " memorySize: " + std::to_string(A::graphicsMemorySize()) +
        " " + A::graphicsDeviceVersion());
}

// ---- Catmull-Rom spline for the scripts

std::vector<Vector3> EngineUtils::AddPointsForCurveInterp(const std::vector<Vector3>& points) {
    size_t n = points.size();
    if (n < 2) return {};
    std::vector<Vector3> out;
    out.reserve(n + 2);
    // Interp needs a neighbour beyond each end. An open curve continues its end steps: x values 0,
    // 1, 3 become -1, 0, 1, 3, 5. A closed one borrows the points from the other side of the join,
    // so it runs smoothly through it.
    bool closed = points.front() == points.back();
    out.push_back(closed ? points[n - 2] : points[0] * 2.0f - points[1]);
    out.insert(out.end(), points.begin(), points.end());
    out.push_back(closed ? points[1] : points[n - 1] * 2.0f - points[n - 2]);
    return out;
}

Vector3 EngineUtils::Interp(const std::vector<Vector3>& points, float t) {
    int n = static_cast<int>(points.size());
    if (n < 4) return Vector3::zero;
    // Below 0 there is no segment: hold the start.
    t = std::max(t, 0.0f);
    // The n padded points make n - 3 segments, and t from 0 to 1 runs over all of them: with n = 6
    // and t = 0.5, x is 1.5, which is segment 1 at u = 0.5.
    float x = (n - 3) * t;
    // At t = 1 the floor lies one segment too far; the cap keeps the last one with u = 1, its end.
    // Above 1 the last segment's curve is extended.
    int i = std::min(static_cast<int>(std::floor(x)), n - 4);
    float u = x - static_cast<float>(i);
    const Vector3& a = points[i];
    const Vector3& b = points[i + 1];
    const Vector3& c = points[i + 2];
    const Vector3& d = points[i + 3];
    // The curve runs from b at u = 0 to c at u = 1; a and d only shape the tangents.
    return ((-a + b * 3.0f - c * 3.0f + d) * (u * u * u) + (a * 2.0f - b * 5.0f + c * 4.0f - d) * (u * u) +
            (-a + c) * u + b * 2.0f) *
           0.5f;
}

}  // namespace client
