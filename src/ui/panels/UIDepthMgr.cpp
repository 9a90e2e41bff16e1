/*
 * Hands out draw depths to panel trees from one shared counter, s_depth. Each placement collects a
 * tree's panels, numbers them from the counter, moves the counter past them and shifts the root in
 * z, so the order of calls decides the order of trees on a level.
 */
#include "ui/panels/UIDepthMgr.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "foundation/log/GameLogger.h"

namespace client {

bool UIDepthMgr::s_useUiDepthMgr = true;
int UIDepthMgr::s_depth = 1;

void UIDepthMgr::AdjustPanelDepth(engine::SceneObject* go, int level) {
    AdjustPanelLayer(go, level);
}

void UIDepthMgr::AdjustPanelLayer(engine::SceneObject* go, int level) {
    if (!go) {
        GameLogger::LogError("AdjustPanelLayer Error, null == go");
        return;
    }
    const int start = s_depth;
    std::vector<engine::UIPanel*> panels;
    GetComponentsInChildren(go, panels);
    // Stable, so panels of equal depth keep their tree order, parent before child. With the
    // counter at 5, depths 3, 1, 3 become 6, 5, 7 and the counter ends at 8.
    std::stable_sort(panels.begin(), panels.end(),
                     [](const engine::UIPanel* a, const engine::UIPanel* b) { return a->depth < b->depth; });
    for (size_t i = 0; i < panels.size(); ++i)
        panels[i]->SetUILayerAndDepth(level, start + static_cast<int>(i));
    s_depth += static_cast<int>(panels.size());
    AdjustPosZ(go, level);
}

int UIDepthMgr::GetNextDepth(int) {
    return s_depth;
}

void UIDepthMgr::SetDepth(int n) {
    s_depth += n;
}

void UIDepthMgr::AdjustPosZ(engine::SceneObject* go, int level) {
    if (!go) return;
    auto p = go->transform().localPosition();
    // Relative to the current z: level 40 subtracts 1600, while level -10 adds 400.
    p.z -= static_cast<float>(level * 40);
    go->transform().SetLocalPosition(p);
}

void UIDepthMgr::ResetForTests() {
    s_depth = 1;
}

}  // namespace client
