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

class UIWidget;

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

    // Clipping. A clipped panel shows only what lies inside its clip
    // region: `baseClipRegion` (centre x, centre y, width, height in the
    // panel object's local units) moved by `clipOffset`. A scroll view on
    // the panel's object scrolls by moving the object one way and the clip
    // offset the other, so the region stays put on the screen.
    enum class Clipping { None, SoftClip };
    Clipping clipping = Clipping::None;
    Vector4 baseClipRegion{0, 0, 100, 100};
    // The width of the faded edge inside the region (drawn, not hit-tested).
    Vector2 clipSoftness{4, 4};
    Vector2 clipOffset{0, 0};
    // Widgets outside the region count as culled while the content is dragged.
    bool cullWhileDragging = false;
    // The one listener of clip moves: setting it replaces any other, and a
    // copy of the panel starts without it.
    void SetClipMoveListener(std::function<void(UIPanel*)> listener) { clipMove_.fn = std::move(listener); }
    const std::function<void(UIPanel*)>& clipMoveListener() const { return clipMove_.fn; }

    bool hasClipping() const { return clipping != Clipping::None; }
    // The centre of the visible region in the panel's local units, and its size.
    Vector2 clipCenter() const {
        return Vector2(baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y);
    }
    Vector2 clipSize() const { return Vector2(baseClipRegion.z, baseClipRegion.w); }
    // The size of what the panel shows: its region when clipped, else the screen.
    Vector2 GetViewSize() const;
    // The world corners of what the panel shows: bottom left, top left, top
    // right, bottom right. A clipped panel shows its region; an unclipped one
    // the screen, through the UI root (all zero without a root).
    std::array<Vector3, 4> worldCorners() const;
    // The world corners of the clip region, whether or not the panel clips:
    // a scroll view lays its content out against the region either way.
    std::array<Vector3, 4> regionWorldCorners() const;
    // Whether any part of the widget lies inside the visible region (always,
    // without clipping).
    bool IsVisible(const UIWidget* widget) const;
    // Whether a world point lies inside the visible region (always, without clipping).
    bool IsVisibleWorld(const Vector3& world) const;
    // Moves the clip offset by `delta` and tells the clip-move listener.
    void MoveClipOffset(const Vector2& delta);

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
    struct ClipMove {
        std::function<void(UIPanel*)> fn;
        ClipMove() = default;
        ClipMove(const ClipMove&) {}
        ClipMove& operator=(const ClipMove&) { return *this; }
    };
    ClipMove clipMove_;
};

}  // namespace engine
