#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace client {

// A hidden unlock gesture: eight presses in fixed screen quadrants, then one
// more press anywhere. A press in the wrong quadrant starts over.
class TapSequence {
public:
    enum class Quadrant { UpperLeft, UpperRight, LowerLeft, LowerRight };
    static constexpr int kLength = 8;

    // The quadrant of a pointer position (y up) against the screen centre;
    // none on either centre line.
    static std::optional<Quadrant> QuadrantOf(const engine::Vector2& pos, const engine::Vector2& centre);
    // "UL,UR,LL,LR,..." (exactly eight, case-insensitive); none when malformed.
    static std::optional<std::vector<Quadrant>> Parse(const std::string& text);
    // The sequence from the setting at `path`, else the fallback text; a
    // malformed setting is logged and the fallback used.
    static std::vector<Quadrant> FromSetting(const std::string& path, const std::string& fallback);

    explicit TapSequence(std::vector<Quadrant> sequence = {}) : sequence_(std::move(sequence)) {}
    void SetSequence(std::vector<Quadrant> sequence);

    // One press of the primary pointer; true when it completes the gesture.
    bool Press(const engine::Vector2& pos, const engine::Vector2& centre);
    int position() const { return position_; }

private:
    std::vector<Quadrant> sequence_;
    int position_ = 0;
};

}  // namespace client
