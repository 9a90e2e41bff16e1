/*
 * Converts one rotation step between its text and its record; "0,90,0,2" gives the angles (0, 90,
 * 0) and the time 2.
 */
#include "fish/story/FishTweenInfo.h"

#include "fish/story/StoryXml.h"

namespace client {

FishTweenInfo FishTweenInfo::Parse(const std::string& text) {
    const std::vector<std::string> parts = StoryXml::Split(text, ',');
    // The count is checked first because the reads below index parts 0 to 3 directly.
    if (parts.size() != 4)
        throw StoryCfgError("tweenevent step", "rot", "\"" + text + "\" is not four numbers");
    auto f = [&](size_t k) { return StoryXml::ParseFloat(parts[k], "tweenevent step", "rot"); };
    FishTweenInfo step;
    step.tweenVector = {f(0), f(1), f(2)};
    step.time = f(3);
    return step;
}

std::string FishTweenInfo::ToText() const {
    return StoryXml::VectorText(tweenVector, ',') + "," + StoryXml::FloatText(time);
}

}  // namespace client
