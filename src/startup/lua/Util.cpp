/*
 * Offers screen-space hit tests, mouse and camera conversions, number and text helpers for
 * scripts, and a script file writer. InitRect stores a strip as two line equations in static
 * fields; IsHitRect tests circles against them and IsHitTwistRect reuses the strip's width, so
 * InitRect has to come before either. Both tests project the circle through the main camera and
 * throw when that camera is missing. The integer conversions share one rounding rule and throw
 * when the result does not fit.
 */
#include "startup/lua/Util.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "combat/ColliderManager.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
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
// These defaults equal what InitRect computes for angle 0 with the start at the origin.
float Util::A = 0;
float Util::B = -1;
float Util::C = 0;
float Util::PA = 1;
float Util::PB = 0;
float Util::PC = 0;

namespace {
// Mouse and screen positions bring no depth of their own, so each conversion back to the world
// uses this one.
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
    // Written as a negation so that a NaN depth is refused as well.
    if (!(s.z > 0)) return std::nullopt;
    // The radius shrinks with depth: with a factor of 1000, radius 0.5 at depth 10 covers 50
    // pixels.
    float r = ColliderManager::s_distanceMetricOnScreenFactor * worldRadius / s.z;
    // Compares the circle's bounding box with the screen size, which is 0 until EnsureScreen has
    // run.
    if (s.x + r < 0 || s.y + r < 0 || s.x - r > Util::xScreenW || s.y - r > Util::yScreenH)
        return std::nullopt;
    return ScreenCircle{s.x, s.y, r};
}

float Sq(float v) {
    return v * v;
}
}  // namespace

// Reads the screen size on the first call only; later calls keep those numbers.
void Util::EnsureScreen() {
    static const bool once = [] {
        xScreenW = static_cast<float>(engine::Screen::width());
        yScreenH = static_cast<float>(engine::Screen::height());
        return true;
    }();
    (void)once;
}

// The start is in screen pixels. The width is scaled without any depth and then serves as the
// distance from the axis to each side.
void Util::InitRect(const Vector3& start, float degrees, float width) {
    EnsureScreen();
    halfWidthOnScreen = ColliderManager::s_distanceMetricOnScreenFactor * width;
    xScreenNet = start.x;
    yScreenNet = start.y;
    theta = degrees * 0.017453292f;
    thetaSin = std::sin(theta);
    thetaCos = std::cos(theta);
    // A, B, C give the signed distance from the strip's axis and PA, PB, PC the distance along it
    // from the start. With start (100, 50) and angle 0, C is 50 and PC is -100, so the point (130,
    // 70) lies 20 pixels off the axis and 30 past the start.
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
    // Compares squares to avoid a root: the circle misses when its centre is further from the axis
    // than both half widths together.
    if (d2 > (A * A + B * B) * Sq(r + h)) return false;
    float t = PA * x + PB * y + PC;
    if (t < -r) return false;
    // The band check has passed, so a centre level with or past the start edge is a hit; the strip
    // has no far end.
    if (t >= 0) return true;
    // The centre lies between the sides but behind the start edge, so the circle reaches the edge
    // when it is less than r away.
    if (d2 <= h * h && t > -r) return true;
    if (d2 <= h * h) return false;
    // The circle must hold a corner of the start edge.
    float e1x = xScreenNet - h * thetaSin, e1y = yScreenNet + h * thetaCos;
    float e2x = xScreenNet + h * thetaSin, e2y = yScreenNet - h * thetaCos;
    // With r 10 and h 5, a centre 13 off the axis and 6 behind the start is 8 and 6 from the
    // nearer corner; 64 + 36 equals 100, so it hits.
    if (Sq(x - e1x) + Sq(y - e1y) <= r * r) return true;
    return Sq(x - e2x) + Sq(y - e2y) <= r * r;
}

// Searches by bisection instead of testing each point, which relies on the points being in order
// along the path. The two unnamed parameters have no effect.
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
        // With a wider gap mid lies strictly between lo and hi, so the range shrinks each round
        // and the loop ends.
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

// Goes through the screen: the UI camera gives the pixel, and the main camera turns that pixel
// into a world point.
Vector3 Util::UIPosToMainPos(const Vector3& uiWorld) {
    Vector3 s = UiCam().WorldToScreenPoint(uiWorld);
    return MainCam().ScreenToWorldPoint(Vector3(s.x, s.y, kMouseDepth));
}

void Util::LookAttTarget(engine::Transform* t, const Vector3& target) {
    if (!t) return;
    Vector3 dir = (target - t->position()).normalized();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (dir == Vector3::zero) return;
    t->SetRotation(engine::Quaternion::LookRotation(dir, Vector3::forward));
}

void Util::SetPathDirUp(const Vector3& up) {
    PathCtrler::SetPathUp(up);
}

// ---- Script numbers and small texts.

namespace {

double RoundHalfEven(double v) {
    double r = std::round(v);
    // std::round moves halves away from zero, so exact halves are redone on half the value: 2.5
    // gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
    return r;
}

[[noreturn]] void OutOfRange(const char* fn, double v) {
    throw std::runtime_error(std::string("Util.") + fn + ": " + std::to_string(v) + " is out of range");
}

}  // namespace

std::int32_t Util::Int(double v) {
    double r = RoundHalfEven(v);
    // The check follows the rounding, so 2147483647.4 still fits while 2147483647.5 throws. NaN
    // fails both comparisons and throws too.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) OutOfRange("Int", v);
    return static_cast<std::int32_t>(r);
}

std::int64_t Util::Long(double v) {
    double r = RoundHalfEven(v);
    // The upper bound is excluded because 2^63 is exact as a double but does not fit the integer,
    // and casting it would be undefined.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) OutOfRange("Long", v);
    return static_cast<std::int64_t>(r);
}

std::uint64_t Util::ULong(double v) {
    double r = RoundHalfEven(v);
    // -0.5 rounds to zero and is accepted; -0.6 rounds to -1 and throws.
    if (!(r >= 0.0 && r < 18446744073709551616.0)) OutOfRange("ULong", v);
    return static_cast<std::uint64_t>(r);
}

float Util::Float(double v) {
    double single = static_cast<float>(v);
    // Keeps two decimals with halves to even: 1.125 becomes 112.5, then 112, then 1.12.
    return static_cast<float>(RoundHalfEven(single * 100.0) / 100.0);
}

double Util::Random(double a, double b) {
    static std::mt19937_64 gen{std::random_device{}()};
    if (a == b) return a;
    double lo = std::min(a, b), hi = std::max(a, b);
    // The distribution leaves out its upper end, so the bound is moved up by one step to let hi
    // itself be drawn.
    return std::uniform_real_distribution<double>(lo, std::nextafter(hi, HUGE_VAL))(gen);
}

int Util::Random(int a, int b) {
    return engine::Random::Range(a, b);
}

std::int64_t Util::GetTime() {
    using namespace std::chrono;
    // Milliseconds since the Unix epoch by the system clock, which can jump when the clock is set.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Util::Uid(const std::string& text) {
    auto at = text.rfind('_');
    // "a_b_17" gives "17", a text without an underscore comes back whole, and one ending in an
    // underscore gives an empty text.
    return at == std::string::npos ? text : text.substr(at + 1);
}

std::vector<std::int32_t> Util::SperateIntToNumbers(std::int64_t value, std::int32_t count) {
    if (value < 0)
        throw std::runtime_error("Util.SperateIntToNumbers: negative value " + std::to_string(value));
    if (count < 0) throw std::runtime_error("Util.SperateIntToNumbers: negative count");
    std::vector<std::int32_t> out(static_cast<std::size_t>(count), 0);
    // Fills from the last place: 305 with count 5 gives 0, 0, 3, 0, 5, while 12345 with count 3
    // keeps just 3, 4, 5.
    for (auto i = out.size(); i > 0 && value > 0; --i, value /= 10)
        out[i - 1] = static_cast<std::int32_t>(value % 10);
    return out;
}

std::string Util::FormatNumberStringWithComma(std::int64_t value, std::string_view separator) {
    std::string digits = std::to_string(value);
    std::string sign;
    // The sign is no digit: grouping it would put a separator after it.
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    // Up to five digits stay ungrouped: 12345 is unchanged, but 123456 becomes 123, separator,
    // 456.
    if (digits.size() <= 5) return sign + digits;
    std::string out = sign;
    // The first group takes the one to three digits left over, so 1234567 splits into 1, 234 and
    // 567.
    std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out += digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); i += 3) {
        out += separator;
        out += digits.substr(i, 3);
    }
    return out;
}

void Util::WriteLuaCfgFile(const std::string& name, const std::string& text) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(engine::Application::dataPath()) / "LuaFramework/Lua/res";
    // The name comes from the scripts: it may not climb out of the folder.
    fs::path rel = fs::path(name + ".lua").lexically_normal();
    // The check sees the normalized path: "a/../b" has become "b.lua" and passes, while
    // "a/../../b" has become "../b.lua" and throws.
    if (name.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory() ||
        rel.begin() == rel.end() || *rel.begin() == "..")
        throw std::runtime_error("Util.WriteLuaCfgFile: the name \"" + name + "\" leaves the config folder");
    fs::path target = folder / rel;
    std::error_code ec;
    // The error code is not read, since a folder that could not be made shows up as a failed write
    // below.
    fs::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the check after it also catches errors that appear only then.
    out.close();
    if (!out) throw std::runtime_error("Util.WriteLuaCfgFile: cannot write " + target.string());
}

}  // namespace client
