#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A UI panel: it draws the widgets below it (down to the next panel). Panels
// are ordered globally by UI layer, then depth, then creation (instance id):
// a panel later in `list()` draws over every panel before it, so the layer
// dominates the depth. Template type name "UIPanel".
class UIPanel : public Behaviour {
public:
    enum class RenderQueue { Automatic, StartAt, Explicit };

    int depth = 0;
    // The UI layer, the first sort key (0 for a new panel).
    int layerOfUI = 0;
    float alpha = 1.0f;
    // Automatic: queues follow the global order from 3000; StartAt: this
    // panel's draw calls start at startingRenderQueue; Explicit: all of them
    // use startingRenderQueue.
    RenderQueue renderQueue = RenderQueue::Automatic;
    // Read freely; set through SetStartingRenderQueue so that listeners hear of it.
    int startingRenderQueue = 3000;
    int drawCallCount = 0;  // set by the layout; tests set it

    // Clipping: with SoftClip the panel shows its widgets only inside
    // baseClipRegion (centre x, centre y, width, height in the panel's local
    // units) moved by clipOffset; without it the panel spans the screen.
    enum class Clipping { None, SoftClip };
    Clipping clipping = Clipping::None;
    Vector4 baseClipRegion{0, 0, 0, 0};
    Vector2 clipOffset{0, 0};
    // The world corners of what the panel shows: bottom left, top left, top
    // right, bottom right; the screen's through the UI root when it does not
    // clip (all zero without a root).
    std::array<Vector3, 4> worldCorners() const;

    // Sets the starting render queue; the listeners run when it changed
    // (also when list() hands an Automatic panel a new one).
    void SetStartingRenderQueue(int queue);
    // A listener of changes of this panel's starting render queue; the id
    // removes it. Listeners run after the change, in the order they were added.
    int AddStartingRenderQueueListener(std::function<void()> listener);
    void RemoveStartingRenderQueueListener(int id);

    // Sets both sort keys at once.
    void SetUILayerAndDepth(int layer, int newDepth) {
        layerOfUI = layer;
        depth = newDepth;
    }

    // Alpha times the alphas of the panels above it.
    float finalAlpha() const;
    // The panel's position in the global order (-1 when not in it).
    int orderIndex() const;

    // The enabled panels on active objects, in drawing order (sorted with
    // CompareFunc each time it is read); Automatic panels get their render
    // queues from this order.
    static std::vector<UIPanel*> list();
    // Negative when a draws before b: lower layerOfUI, then lower depth, then
    // lower instance id. The same panel, or a missing one, compares equal.
    static int CompareFunc(const UIPanel* a, const UIPanel* b);
    // One above the highest depth of any listed panel (0 with none).
    static int nextUnusedDepth();

protected:
    void NotifyStartingRenderQueue();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // A copied panel starts without listeners: they belong to the original.
    struct Listeners {
        std::vector<std::pair<int, std::function<void()>>> list;
        int nextId = 1;
        Listeners() = default;
        Listeners(const Listeners&) {}
        Listeners& operator=(const Listeners&) { return *this; }
    };
    Listeners queueListeners_;
};

}  // namespace engine
