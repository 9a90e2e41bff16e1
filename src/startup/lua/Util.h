#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace client {

// Script helpers: beam hit tests in screen pixels and conversions between
// pointer, UI and world positions. The beam's statics are public so the
// scripts can read and write them.
//
// A straight beam starts at (xScreenNet, yScreenNet), points along theta and
// is 2 * halfWidthOnScreen wide, with no far end; a bending beam is a list of
// world points. Circles are fish positions with radii scaled into pixels by
// the collision manager's screen factor and by depth.
class Util {
public:
    // Screen size in pixels, read when Util is first used.
    static float xScreenW;
    static float yScreenH;
    static float xScreenNet;
    static float yScreenNet;
    static float halfWidthOnScreen;
    static float theta;
    static float thetaSin;
    static float thetaCos;
    // Centre line: A x + B y + C is the signed distance from it.
    static float A;
    static float B;
    static float C;
    // Start edge: PA x + PB y + PC is the distance along the beam from the start.
    static float PA;
    static float PB;
    static float PC;

    // Sets up the straight beam from a screen point (z ignored), an angle in
    // degrees and a world width.
    static void InitRect(const engine::Vector3& start, float degrees, float width);
    // Whether the circle touches the straight beam. A position off screen or
    // behind the main camera is never hit.
    static bool IsHitRect(const engine::Vector3& worldPos, float worldRadius);
    // Whether the circle touches the bending beam; the last two arguments are
    // not used. An empty point list is never hit.
    static bool IsHitTwistRect(const engine::Vector3& worldPos, float worldRadius,
                               const std::vector<engine::Vector3>& points, float unused = 0,
                               const std::vector<engine::Vector3>& unusedPoints = {});

    // The pointer's screen position at depth 3 through the main (or UI) camera.
    static engine::Vector3 MouseToWorldPos();
    static engine::Vector3 MouseToUIWorldPos();
    // A UI world position, seen by the UI camera, at depth 3 through the main camera.
    static engine::Vector3 UIPosToMainPos(const engine::Vector3& uiWorld);
    // Turns the transform to face the target, with world forward as up.
    static void LookAttTarget(engine::Transform* t, const engine::Vector3& target);
    // The path movers' up direction.
    static void SetPathDirUp(const engine::Vector3& up);

    // ---- Script numbers and small texts. Conversions round halves to the
    // even neighbour and throw std::runtime_error (a script error) for a value
    // out of range.
    static std::int32_t Int(double v);
    static std::int64_t Long(double v);
    static std::uint64_t ULong(double v);
    // To single precision, then to 2 decimals.
    static float Float(double v);
    // From the scripts: a number from a to b, both included.
    static double Random(double a, double b);
    // Native callers: an integer from a to b, b excluded.
    static int Random(int a, int b);
    // Milliseconds since 1970-01-01 00:00:00 UTC.
    static std::int64_t GetTime();
    // The part after the last "_" (the whole text when there is none).
    static std::string Uid(const std::string& text);
    // The last `count` decimal digits of a non-negative value, right-aligned.
    static std::vector<std::int32_t> SperateIntToNumbers(std::int64_t value, std::int32_t count);
    // Digits grouped by three from the right when there are more than 5; the
    // sign stays in front of the digits.
    static std::string FormatNumberStringWithComma(std::int64_t value,
                                                   std::string_view separator = "\xEF\xBC\x8C");
    static bool CheckEnvironment() { return true; }
    // Writes the text to <data folder>/LuaFramework/Lua/res/<name>.lua; a name
    // that leaves that folder, or a failed write, throws.
    static void WriteLuaCfgFile(const std::string& name, const std::string& text);

private:
    static void EnsureScreen();
};

}  // namespace client
