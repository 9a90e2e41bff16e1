#include "foundation/log/TapSequence.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/core/Settings.h"
#include "foundation/log/GameLogger.h"

namespace client {

std::optional<TapSequence::Quadrant> TapSequence::QuadrantOf(const engine::Vector2& pos,
                                                             const engine::Vector2& centre) {
    if (pos.x == centre.x || pos.y == centre.y) return std::nullopt;
    bool upper = pos.y > centre.y;
    bool left = pos.x < centre.x;
    if (upper) return left ? Quadrant::UpperLeft : Quadrant::UpperRight;
    return left ? Quadrant::LowerLeft : Quadrant::LowerRight;
}

std::optional<std::vector<TapSequence::Quadrant>> TapSequence::Parse(const std::string& text) {
    std::vector<Quadrant> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        std::string t;
        for (char c : part)
            if (!std::isspace(static_cast<unsigned char>(c))) t += static_cast<char>(std::toupper(c));
        if (t == "UL")
            out.push_back(Quadrant::UpperLeft);
        else if (t == "UR")
            out.push_back(Quadrant::UpperRight);
        else if (t == "LL")
            out.push_back(Quadrant::LowerLeft);
        else if (t == "LR")
            out.push_back(Quadrant::LowerRight);
        else
            return std::nullopt;
    }
    if (out.size() != static_cast<size_t>(kLength)) return std::nullopt;
    return out;
}

std::vector<TapSequence::Quadrant> TapSequence::FromSetting(const std::string& path,
                                                            const std::string& fallback) {
    if (auto text = engine::Settings::GetString(path)) {
        if (auto seq = Parse(*text)) return *seq;
        GameLogger::LogError("bad tap sequence setting " + path + ": " + *text);
    }
    return Parse(fallback).value_or(std::vector<Quadrant>{});
}

void TapSequence::SetSequence(std::vector<Quadrant> sequence) {
    sequence_ = std::move(sequence);
    position_ = 0;
}

bool TapSequence::Press(const engine::Vector2& pos, const engine::Vector2& centre) {
    if (sequence_.size() != static_cast<size_t>(kLength)) return false;  // no gesture configured
    if (position_ >= kLength) {
        position_ = 0;
        return true;
    }
    auto q = QuadrantOf(pos, centre);
    if (q && *q == sequence_[static_cast<size_t>(position_)])
        ++position_;
    else
        position_ = 0;
    return false;
}

}  // namespace client
