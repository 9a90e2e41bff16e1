/*
 * Arranges an object's children around its origin when asked, with two independent layouts. Each
 * call first rebuilds items_ from the present children, so items_ shows what the last call of
 * either layout picked, in child order. Nothing follows later changes: after adding, removing or
 * hiding a child, or changing a field, the layout has to be called again.
 */
#include "ui/lists/UICircleTable.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentFields.h"

namespace client {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = 0.017453292f;
}  // namespace

void UICircleTable::Refresh() {
    items_.clear();
    for (engine::SceneObject* child : sceneObject()->children())
        if (!hideInactive || child->activeInHierarchy()) items_.emplace_back(child);
    // Leaves before the division by the item count below.
    if (items_.empty()) return;
    const float step = baseOnChildCnt ? 360.0f / static_cast<float>(items_.size()) : angle;
    for (std::size_t k = 0; k < items_.size(); ++k) {
        engine::SceneObject* item = items_[k].Get();
        const float deg = static_cast<float>(k) * step;
        const float theta = deg / 180.0f * kPi;
        // Sine goes to x and cosine to y, so angle 0 is the top and angles grow clockwise. With
        // four items, an even step and radius 100, item 1 has 90 degrees and lands at (100, 0);
        // syncAngle turns it by -90 to match.
        item->transform().SetLocalPosition(
            engine::Vector3(radius * std::sin(theta), radius * std::cos(theta), 0));
        item->transform().SetLocalEulerAngles(syncAngle ? engine::Vector3(0, 0, -deg)
                                                        : engine::Vector3(0, 0, 0));
    }
}

void UICircleTable::ExecuteSetPos() {
    items_.clear();
    for (engine::SceneObject* child : sceneObject()->children())
        if ((!hideInactive || child->activeInHierarchy()) && child->name().rfind(childName, 0) == 0)
            items_.emplace_back(child);
    const std::size_t n = items_.size();
    if (n == 0) return;
    const float spacing = 360.0f / static_cast<float>(n);
    // An odd count is turned by half a step. With startAngle 0, three items stand at 60, 180 and
    // 300 degrees, while four stand at 0, 90, 180 and 270.
    const float half = n % 2 == 1 ? spacing * 0.5f : 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float theta = (half + spacing * static_cast<float>(i) + startAngle) * kDegToRad;
        const float x = radius * std::sin(theta);
        float y = radius * std::cos(theta);
        if (radius_B > 0) {
            // Rounding can take 1 - x²/r² just below 0, and a zero radius
            // leaves no width to measure by: both give the ellipse's tip.
            const float rest = radius != 0 ? std::max(0.0f, 1.0f - x * x / (radius * radius)) : 0.0f;
            // Solves the ellipse for y at the circle's x. With radius 100, radius_B 50 and 60
            // degrees, x is 86.6, rest is 0.25 and h is 25; the sign then comes from the circle's
            // cosine.
            const float h = radius_B * std::sqrt(rest);
            y = radius * std::cos(theta) >= 0 ? h : -h;
        }
        items_[i]->transform().SetLocalPosition(engine::Vector3(x, y, 0));
    }
}

void UICircleTable::RegisterType() {
    engine::ComponentRegistry::Register<UICircleTable>(
        "UICircleTable", [](engine::FieldList<UICircleTable>& f) {
            f.Field("angle", &UICircleTable::angle)
                .Field("radius", &UICircleTable::radius)
                .Field("syncAngle", &UICircleTable::syncAngle)
                .Field("baseOnChildCnt", &UICircleTable::baseOnChildCnt)
                .Field("hideInactive", &UICircleTable::hideInactive)
                .Field("childName", &UICircleTable::childName)
                .Field("startAngle", &UICircleTable::startAngle)
                .Field("radius_B", &UICircleTable::radius_B);
        });
}

}  // namespace client
