#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"

namespace client {

// The UI layers of the panels: a panel on a higher level draws over every
// panel on a lower level whatever their depths.
enum class DepthLevel : std::int32_t {
    EffectUI3D = -10,
    BaseUI = 0,
    EffectUI2D = 10,
    BaseUI2 = 20,
    BaseUI3 = 25,
    EffectUi2D2 = 30,
    EffectUi2D3 = 35,
    WindowUI = 40,
    WindowUI2 = 50,
    WindowUI3 = 60,
    WindowUI4 = 70,
    WindowUI5 = 75,
    HorseLamp = 80,
    GuideUI = 90,
    TopUI = 100,
};

// Places whole object trees on a UI level with ever-increasing depths, so
// that a tree placed later draws over the trees placed before it on the
// same level. Main thread.
class UIDepthMgr {
public:
    static bool s_useUiDepthMgr;

    // Gives every panel of the tree (inactive ones included), in order of
    // their current depths, the level and consecutive depths from the
    // counter, advances the counter by their number and moves the object
    // -(level x 40) along its local z. A missing object logs
    // "AdjustPanelLayer Error, null == go".
    static void AdjustPanelDepth(engine::SceneObject* go, int level);
    static void AdjustPanelLayer(engine::SceneObject* go, int level);
    static void AdjustPanelDepth(engine::SceneObject* go, DepthLevel level) {
        AdjustPanelLayer(go, static_cast<int>(level));
    }
    // The counter's current value (the level is ignored); not advanced.
    static int GetNextDepth(int level);
    static int GetNextDepthWithLvl(int level) { return GetNextDepth(level); }
    // Adds n to the counter.
    static void SetDepth(int n);
    // Moves the object along its local z by -(level x 40).
    static void AdjustPosZ(engine::SceneObject* go, int level);
    // Appends the object's component T, if it has one, then that of each
    // child in order, active or not.
    template <class T>
    static void GetComponentsInChildren(engine::SceneObject* go, std::vector<T*>& list) {
        if (!go) return;
        if (T* t = go->GetComponent<T>()) list.push_back(t);
        for (engine::SceneObject* child : go->children()) GetComponentsInChildren(child, list);
    }

    // The counter back to 1 (tests).
    static void ResetForTests();

private:
    static int s_depth;
};

}  // namespace client
