/*
 * Lets a few child items stand for many rows by moving and refilling them as the scroll view's
 * clipping moves. InitGrid stores the count and the fill callback, lays the items out from row 0
 * and runs WrapContent, which the panel's clip-move listener runs again on later moves. An item's
 * row is not stored: it is worked out from its local position and itemSize, so moving an item
 * changes its row. Start and InitGrid may come in either order, as both collect the items and look
 * for the scroll view if that is still to be done.
 */
#include "ui/lists/WrapGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWrapSlots.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {

// The object's position in the local units of `ancestor` (positions summed
// up the chain; the chain is unrotated and unscaled).
engine::Vector3 OffsetIn(const engine::SceneObject* ancestor, const engine::SceneObject* obj) {
    // The ancestor's own position is left out of the sum. If the ancestor is not above obj, the
    // walk runs on to the root.
    engine::Vector3 p;
    for (const engine::SceneObject* o = obj; o && o != ancestor; o = o->parent())
        p = p + o->transform().localPosition();
    return p;
}

}  // namespace

void WrapGrid::Collect() {
    if (collected_) return;
    collected_ = true;
    // The children are taken once, so one added later is not wrapped. Names compare as text:
    // "item10" comes before "item2".
    std::vector<engine::SceneObject*> children = sceneObject()->children();
    std::stable_sort(
        children.begin(), children.end(),
        [](const engine::SceneObject* a, const engine::SceneObject* b) { return a->name() < b->name(); });
    items_.assign(children.begin(), children.end());
}

void WrapGrid::Listen() {
    if (scroll_) return;
    scroll_ = GetComponentInParent<engine::UIScrollView>();
    if (!scroll_) return;
    // The listener asks the Ref for the grid on each call and does nothing when it comes back
    // empty.
    engine::Ref<WrapGrid> self(this);
    if (engine::UIPanel* panel = scroll_->panel())
        panel->SetClipMoveListener([self](engine::UIPanel*) {
            if (WrapGrid* g = self.Get()) g->WrapContent();
        });
}

bool WrapGrid::Horizontal() const {
    return scroll_ && scroll_->movement == engine::UIScrollView::Movement::Horizontal;
}

void WrapGrid::Start() {
    bool first = !collected_;
    Collect();
    Listen();
    // If InitGrid has already collected the items, they may have been filled and wrapped by now,
    // so their positions are left alone.
    if (first) {
        for (size_t i = 0; i < items_.size(); ++i)
            if (auto* item = items_[i].Get())
                item->transform().SetLocalPosition(Horizontal() ? engine::Vector3(i * itemSize, 0, 0)
                                                                : engine::Vector3(0, -(i * itemSize), 0));
    }
}

std::vector<engine::SceneObject*> WrapGrid::items() const {
    std::vector<engine::SceneObject*> out;
    for (const auto& r : items_)
        if (auto* o = r.Get()) out.push_back(o);
    return out;
}

std::int32_t WrapGrid::RowOf(const engine::SceneObject* item) const {
    if (!item || itemSize <= 0) return -1;
    engine::Vector3 p = item->transform().localPosition();
    float along = Horizontal() ? p.x : -p.y;
    // Rounds to the nearest row: with itemSize 100, a vertical item at y = -290 gives 2.9 and so
    // row 3.
    return static_cast<std::int32_t>(std::lround(along / itemSize));
}

void WrapGrid::Fill(engine::SceneObject* item, std::int32_t row) {
    if (!fill_) return;
    // A failing fill is logged; the other items are still placed.
    try {
        fill_(item, row);
    } catch (const std::exception& e) {
        GameLogger::LogError("WrapGrid fill of row " + std::to_string(row) + " failed: " + e.what());
    }
}

void WrapGrid::InitGrid(std::int32_t count, ItemFn fill) {
    Collect();
    Listen();
    // A negative count becomes 0, which hides every item. Both fields are set before the loop
    // because Fill and WrapContent read them.
    count_ = std::max<std::int32_t>(0, count);
    fill_ = std::move(fill);
    auto list = items();
    for (size_t i = 0; i < list.size(); ++i) {
        engine::SceneObject* item = list[i];
        float at = static_cast<float>(i) * itemSize;
        item->transform().SetLocalPosition(Horizontal() ? engine::Vector3(at, 0, 0)
                                                        : engine::Vector3(0, -at, 0));
        bool shown = static_cast<std::int32_t>(i) < count_;
        item->SetActive(shown);
        if (shown) Fill(item, static_cast<std::int32_t>(i));
    }
    WrapContent();
}

void WrapGrid::WrapContent() {
    if (!scroll_ || itemSize <= 0) return;
    auto list = items();
    if (list.empty()) return;
    const bool horizontal = Horizontal();
    // Six items of size 100 span 600, so extents is 300.
    const float extents = itemSize * static_cast<float>(list.size()) * 0.5f;
    const engine::SceneObject* panel = scroll_->sceneObject();
    // A long jump of the clipping can need several passes; each pass moves
    // an item by the whole span, so the item count bounds them.
    for (size_t pass = 0; pass <= list.size(); ++pass) {
        engine::Vector2 center = scroll_->clipCenter();
        bool moved = false;
        for (engine::SceneObject* item : list) {
            if (!item->activeSelf()) continue;
            engine::Vector3 inPanel = OffsetIn(panel, item);
            float d = horizontal ? inPanel.x - center.x : inPanel.y - center.y;
            const float shift = engine::UIWrapSlots::Jump(d, extents);
            if (shift == 0) continue;
            engine::Vector3 p = item->transform().localPosition();
            if (horizontal)
                p.x += shift;
            else
                p.y += shift;
            float along = horizontal ? p.x : -p.y;
            auto row = static_cast<std::int32_t>(std::lround(along / itemSize));
            // The jump is refused before the position is written, so at either end of the data the
            // item stays put and does not count as moved. With count_ 20, row 19 is accepted and
            // row 20 refused.
            if (row < 0 || row >= count_) continue;
            item->transform().SetLocalPosition(p);
            Fill(item, row);
            moved = true;
        }
        if (!moved) break;
    }
}

void WrapGrid::RegisterType() {
    engine::ComponentRegistry::Register<WrapGrid>(
        "WrapGrid", [](engine::FieldList<WrapGrid>& f) { f.Field("itemSize", &client::WrapGrid::itemSize); });
}

}  // namespace client
