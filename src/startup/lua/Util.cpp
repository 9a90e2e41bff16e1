#include "startup/lua/Util.h"

#include <cmath>
#include <optional>

#include "combat/ColliderManager.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "fish/PathCtrler.h"
#include "foundation/Error.h"
#include "startup/core/GlobalObjs.h"

namespace client {

using engine::Vector3;

float Util::xScreenW = 0;
float Util::yScreenH = 0;
float Util::xScreenNet = 0;
float Util::yScreenNet = 0;
float Util::halfWidthOnScreen = 0;
float Util::theta = 0;
float Util::thetaSin = 0;
float Util::thetaCos = 1;
float Util::A = 0;
float Util::B = -1;
float Util::C = 0;
float Util::PA = 1;
float Util::PB = 0;
float Util::PC = 0;

namespace {
constexpr float kMouseDepth = 3.0f;

engine::Camera& MainCam() {
    engine::Camera* c = GlobalObjs::s_mainCam.Get();
    if (!c) throw Error("Util: the main camera is missing");
    return *c;
}
engine::Camera& UiCam() {
    engine::Camera* c = GlobalObjs::s_nguiCam.Get();
    if (!c) throw Error("Util: the UI camera is missing");
    return *c;
}

// The circle's centre and radius in screen pixels; none when the centre
// lies in or behind the camera's plane (no image, and a radius divided by a
// zero or negative depth would be meaningless) or the circle is off screen.
struct ScreenCircle {
    float x, y, r;
};
std::optional<ScreenCircle> ToScreen(const Vector3& worldPos, float worldRadius) {
    Vector3 s = MainCam().WorldToScreenPoint(worldPos);
    if (!(s.z > 0)) return std::nullopt;
    float r = ColliderManager::s_distanceMetricOnScreenFactor * worldRadius / s.z;
    if (s.x + r < 0 || s.y + r < 0 || s.x - r > Util::xScreenW || s.y - r > Util::yScreenH)
        return std::nullopt;
    return ScreenCircle{s.x, s.y, r};
}

float Sq(float v) {
    return v * v;
}
}  // namespace

void Util::EnsureScreen() {
    static const bool once = [] {
        xScreenW = static_cast<float>(engine::Screen::width());
        yScreenH = static_cast<float>(engine::Screen::height());
        return true;
    }();
    (void)once;
}

void Util::InitRect(const Vector3& start, float degrees, float width) {
    EnsureScreen();
    halfWidthOnScreen = ColliderManager::s_distanceMetricOnScreenFactor * width;
    xScreenNet = start.x;
    yScreenNet = start.y;
    theta = degrees * 0.017453292f;
    thetaSin = std::sin(theta);
    thetaCos = std::cos(theta);
    A = thetaSin;
    B = -thetaCos;
    C = thetaCos * yScreenNet - thetaSin * xScreenNet;
    PA = thetaCos;
    PB = thetaSin;
    PC = -thetaCos * xScreenNet - thetaSin * yScreenNet;
}

bool Util::IsHitRect(const Vector3& worldPos, float worldRadius) {
    EnsureScreen();
    auto c = ToScreen(worldPos, worldRadius);
    if (!c) return false;
    float x = c->x, y = c->y, r = c->r, h = halfWidthOnScreen;
    float d2 = Sq(A * x + B * y + C);
    if (d2 > (A * A + B * B) * Sq(r + h)) return false;
    float t = PA * x + PB * y + PC;
    if (t < -r) return false;
    if (t >= 0) return true;
    if (d2 <= h * h && t > -r) return true;
    if (d2 <= h * h) return false;
    // The circle must hold a corner of the start edge.
    float e1x = xScreenNet - h * thetaSin, e1y = yScreenNet + h * thetaCos;
    float e2x = xScreenNet + h * thetaSin, e2y = yScreenNet - h * thetaCos;
    if (Sq(x - e1x) + Sq(y - e1y) <= r * r) return true;
    return Sq(x - e2x) + Sq(y - e2y) <= r * r;
}

bool Util::IsHitTwistRect(const Vector3& worldPos, float worldRadius, const std::vector<Vector3>& points,
                          float, const std::vector<Vector3>&) {
    EnsureScreen();
    if (points.empty()) return false;
    auto c = ToScreen(worldPos, worldRadius);
    if (!c) return false;
    engine::Camera& cam = MainCam();
    float h = halfWidthOnScreen;
    // Screen distance from the circle's centre; a point behind the camera
    // has no place on the screen and counts as infinitely far.
    auto distance = [&](const Vector3& p) {
        Vector3 s = cam.WorldToScreenPoint(p);
        if (!(s.z > 0)) return INFINITY;
        return std::sqrt(Sq(s.x - c->x) + Sq(s.y - c->y));
    };
    int lo = 0, hi = static_cast<int>(points.size()) - 1;
    while (true) {
        int mid = (lo + hi) / 2;
        if (distance(points[mid]) - h / 2 < c->r) return true;
        if (hi == lo || hi - lo == 1) return false;
        if (distance(points[lo]) < distance(points[hi]))
            hi = mid;
        else
            lo = mid;
    }
}

Vector3 Util::MouseToWorldPos() {
    Vector3 m = engine::Input::mousePosition();
    return MainCam().ScreenToWorldPoint(Vector3(m.x, m.y, kMouseDepth));
}

Vector3 Util::MouseToUIWorldPos() {
    Vector3 m = engine::Input::mousePosition();
    return UiCam().ScreenToWorldPoint(Vector3(m.x, m.y, kMouseDepth));
}

Vector3 Util::UIPosToMainPos(const Vector3& uiWorld) {
    Vector3 s = UiCam().WorldToScreenPoint(uiWorld);
    return MainCam().ScreenToWorldPoint(Vector3(s.x, s.y, kMouseDepth));
}

void Util::LookAttTarget(engine::Transform* t, const Vector3& target) {
    if (!t) return;
    Vector3 dir = (target - t->position()).normalized();
    if (dir == Vector3::zero) return;
    t->SetRotation(engine::Quaternion::LookRotation(dir, Vector3::forward));
}

void Util::SetPathDirUp(const Vector3& up) {
    PathCtrler::SetPathUp(up);
}

}  // namespace client
