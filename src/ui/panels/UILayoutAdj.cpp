/*
 * Moves a widget's four anchors by fixed offsets, and sets the UI root and screen up for a design
 * size. Awake or a caller switches the adjustment on; SetAdjusted then saves the anchors' offsets,
 * and UpdateAnchors derives the shifted values from that saved copy. Without a widget on the same
 * object no anchor is touched.
 */
#include "ui/panels/UILayoutAdj.h"

#include <array>

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

namespace {
// The order left, right, bottom, top must match saved_ and the offsets arrays, which are indexed
// in step with it.
std::array<engine::UIAnchor*, 4> Anchors(engine::UIWidget& w) {
    return {&w.leftAnchor, &w.rightAnchor, &w.bottomAnchor, &w.topAnchor};
}
}  // namespace

void UILayoutAdj::Awake() {
    if (adjType == AdjType::IPhoneX && IsIPhoneX()) SetAdjusted(true);
}

void UILayoutAdj::SetAdjusted(bool on) {
    if (on == adjusted_) return;
    // Set before the UpdateAnchors call below, which returns at once while the flag is off.
    adjusted_ = on;
    auto* w = sceneObject()->GetComponent<engine::UIWidget>();
    if (!w) return;
    auto anchors = Anchors(*w);
    if (on) {
        for (int i = 0; i < 4; ++i) saved_[i] = anchors[i]->absolute;
        UpdateAnchors();
    } else {
        for (int i = 0; i < 4; ++i) anchors[i]->absolute = saved_[i];
        w->UpdateAnchors();
    }
}

void UILayoutAdj::ApplyOffsets() {
    auto* w = sceneObject()->GetComponent<engine::UIWidget>();
    if (!w) return;
    const std::int32_t offsets[4] = {leftOffset, rightOffset, bottomOffset, topOffset};
    auto anchors = Anchors(*w);
    for (int i = 0; i < 4; ++i) anchors[i]->absolute += offsets[i];
    UpdateAnchors();
}

void UILayoutAdj::UpdateAnchors() {
    auto* w = sceneObject()->GetComponent<engine::UIWidget>();
    if (!adjusted_ || !w) return;
    const std::int32_t offsets[4] = {leftOffset, rightOffset, bottomOffset, topOffset};
    auto anchors = Anchors(*w);
    bool changed = false;
    // Counts from saved_, not from the present value, so repeated calls do not add up: saved 10
    // with offset 5 gives 15 each time. The widget is refreshed only when an anchor really
    // changed.
    for (int i = 0; i < 4; ++i) {
        const std::int32_t v = saved_[i] + offsets[i];
        if (anchors[i]->absolute != v) {
            anchors[i]->absolute = v;
            changed = true;
        }
    }
    if (changed) w->UpdateAnchors();
}

void UILayoutAdj::RegisterType() {
    engine::ComponentRegistry::RegisterEnum<AdjType>(
        {{"None", AdjType::None}, {"IPhoneX", AdjType::IPhoneX}});
    engine::ComponentRegistry::Register<UILayoutAdj>("UILayoutAdj", [](engine::FieldList<UILayoutAdj>& f) {
        f.Field("adjType", &UILayoutAdj::adjType)
            .Field("leftOffset", &UILayoutAdj::leftOffset)
            .Field("rightOffset", &UILayoutAdj::rightOffset)
            .Field("bottomOffset", &UILayoutAdj::bottomOffset)
            .Field("topOffset", &UILayoutAdj::topOffset);
    });
}

// The orientation is set even when there is no UI root. 1280 by 720 gives landscape-left; equal
// sides give portrait.
void ScreenOrientationHelper::SetDesignSize(std::int32_t width, std::int32_t height) {
    if (engine::UIRoot* root = GlobalObjs::s_uiRoot.Get()) {
        root->manualWidth = width;
        root->manualHeight = height;
    }
    engine::Screen::SetOrientation(height < width ? engine::ScreenOrientation::LandscapeLeft
                                                  : engine::ScreenOrientation::Portrait);
}

}  // namespace client
