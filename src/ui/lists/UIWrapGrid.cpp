/*
 * Shows a long list with few items by moving those that scroll far enough past one end over to the
 * other. The sort methods gather the children into activeItems_, and ResetChildPositions places
 * them and parks the surplus in pooledItems_. After Start, clip moves of the panel drive
 * WrapContent, which moves items and reports their entries through onInitializeItem. UpdateContent
 * and ScrollToTail adapt the items to the current range. While refreshAll_ is set, a wrapping pass
 * also reports items that stay where they are.
 */
#include "ui/lists/UIWrapGrid.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "foundation/log/GameLogger.h"

namespace client {

// Built anew from the current fields on each call, so a changed size counts from the next call on,
// whereas the origin changes only in ResetChildPositions.
engine::UIWrapSlots UIWrapGrid::Slots() const {
    engine::UIWrapSlots s;
    s.horizontal = horizontal_;
    s.itemWidth = itemWidth;
    s.itemHeight = itemHeight;
    s.rowCount = rowCount;
    s.colCount = colCount;
    s.originX = originX_;
    s.originY = originY_;
    return s;
}

// Logs the first size that isn't positive and stops. UpdateContent and ScrollToTail later divide
// by rowCount or colCount, where an integer zero would be undefined behaviour, so they check
// first.
bool UIWrapGrid::CheckSizes(const char* where) const {
    const std::pair<const char*, std::int32_t> sizes[] = {
        {"itemWidth", itemWidth}, {"itemHeight", itemHeight}, {"rowCount", rowCount}, {"colCount", colCount}};
    for (const auto& [name, value] : sizes)
        if (value <= 0) {
            GameLogger::LogError(std::string("UIWrapGrid.") + where + ": " + name + " " +
                                 std::to_string(value) + " must be positive on " + sceneObject()->name());
            return false;
        }
    return true;
}

// Succeeds only if the panel's own object has a scroll view moving along one axis. Otherwise
// horizontal_ keeps its value and the sort methods leave activeItems_ alone.
bool UIWrapGrid::CacheScrollView() {
    auto* panel = sceneObject()->GetComponentInParent<engine::UIPanel>();
    panel_ = engine::Ref<engine::UIPanel>(panel);
    auto* scroll = panel ? panel->sceneObject()->GetComponent<engine::UIScrollView>() : nullptr;
    scroll_ = engine::Ref<engine::UIScrollView>(scroll);
    // The holder sits under the panel, not the grid, because the sort methods take every child of
    // the grid as an item.
    if (panel && !holder_) {
        // One holder for the grid's whole life, however often it prepares.
        engine::SceneObject* holder = engine::SceneObject::Create("inactive", panel->sceneObject());
        holder->SetActive(false);
        holder_ = engine::Ref<engine::SceneObject>(holder);
    }
    if (!scroll) return false;
    if (scroll->movement == engine::UIScrollView::Movement::Horizontal) {
        horizontal_ = true;
        return true;
    }
    if (scroll->movement == engine::UIScrollView::Movement::Vertical) {
        horizontal_ = false;
        return true;
    }
    return false;
}

void UIWrapGrid::SortBasedOnScrollMovement() {
    if (!CheckSizes("SortBasedOnScrollMovement") || !CacheScrollView()) return;
    std::vector<engine::SceneObject*> children = sceneObject()->children();
    if (horizontal_)
        std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) {
            return a->transform().localPosition().x < b->transform().localPosition().x;
        });
    else
        std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) {
            // Larger y first puts the top row in front. Items of one row share the same y, and the
            // stable sort keeps them in child order.
            return a->transform().localPosition().y > b->transform().localPosition().y;
        });
    activeItems_.assign(children.begin(), children.end());
    ResetChildPositions();
}

// Names compare as text, so "item10" is placed before "item2".
void UIWrapGrid::SortAlphabetically() {
    if (!CheckSizes("SortAlphabetically") || !CacheScrollView()) return;
    std::vector<engine::SceneObject*> children = sceneObject()->children();
    std::stable_sort(children.begin(), children.end(),
                     [](auto* a, auto* b) { return a->name() < b->name(); });
    activeItems_.assign(children.begin(), children.end());
    ResetChildPositions();
}

// wrapIndex is the item's place in activeItems_, realIndex the entry it now shows. A standard
// exception from the callback is logged here, so one bad entry doesn't stop the pass over the
// others.
void UIWrapGrid::UpdateItem(engine::SceneObject* item, std::int32_t wrapIndex, std::int32_t realIndex) {
    if (!onInitializeItem) return;
    try {
        onInitializeItem(item, wrapIndex, realIndex);
    } catch (const std::exception& e) {
        GameLogger::LogError("UIWrapGrid.UpdateItem " + std::to_string(realIndex) + ": " + e.what());
    }
}

// Erasing shifts the later items down by one, so callers walk from the highest index to the
// lowest. The reference is copied first because erase destroys its slot; a dead one is dropped
// instead of pooled.
void UIWrapGrid::Pool(std::size_t index) {
    engine::Ref<engine::SceneObject> item = activeItems_[index];
    activeItems_.erase(activeItems_.begin() + static_cast<std::ptrdiff_t>(index));
    if (!item) return;
    pooledItems_.push_back(item);
    if (engine::SceneObject* holder = holder_.Get()) item->SetParent(holder, false);
}

void UIWrapGrid::PlaceOrPoolChildren(std::int32_t shown, bool wrap) {
    const std::int32_t slots = rowCount * colCount;
    for (std::int32_t i = static_cast<std::int32_t>(activeItems_.size()) - 1; i >= 0; --i) {
        engine::SceneObject* item = activeItems_[i].Get();
        if (i < shown && item) {
            item->SetActive(true);
            item->transform().SetLocalPosition(PositionOfIndex(i));
            // While wrapping, entries below rowCount * colCount are not reported here; on a reset
            // from UpdateContent, the refreshing WrapContent pass that follows takes care of them.
            if (!wrap || i >= slots) UpdateItem(item, i, i);
        } else {
            Pool(static_cast<std::size_t>(i));
        }
    }
}

// Places pooled items at entries from to to, both inclusive, and stops early when the pool runs
// out. Items leave at the front and Pool adds at the back, so the one parked longest returns
// first.
void UIWrapGrid::TakeFromPool(std::int32_t from, std::int32_t to, bool wrap) {
    const std::int32_t slots = rowCount * colCount;
    for (std::int32_t i = from; i <= to && !pooledItems_.empty(); ++i) {
        engine::Ref<engine::SceneObject> ref = pooledItems_.front();
        pooledItems_.pop_front();
        engine::SceneObject* item = ref.Get();
        if (!item) continue;
        item->SetParent(sceneObject(), false);
        item->SetActive(true);
        activeItems_.push_back(ref);
        item->transform().SetLocalPosition(PositionOfIndex(i));
        if (!wrap || i >= slots) UpdateItem(item, i, i);
    }
}

void UIWrapGrid::ResetChildPositions() {
    if (horizontal_) {
        originX_ = 0;
        originY_ = static_cast<float>(itemHeight) * static_cast<float>(rowCount - 1) * 0.5f;
    } else {
        // Centres the lines across the scroll axis: three columns 100 wide start at x = -100.
        originX_ = -static_cast<float>(itemWidth) * static_cast<float>(colCount - 1) * 0.5f;
        originY_ = 0;
    }
    const auto n = static_cast<std::int32_t>(activeItems_.size());
    // Entries are limited by the items owned and by the range. With 12 items and maxIndex 7, 8 are
    // shown and 4 pooled; with maxIndex -1 all are pooled.
    const std::int32_t shown = std::min(n + static_cast<std::int32_t>(pooledItems_.size()), maxIndex + 1);
    const bool wrap = WrapNeeded();
    PlaceOrPoolChildren(shown, wrap);
    TakeFromPool(static_cast<std::int32_t>(activeItems_.size()), shown - 1, wrap);
    if (engine::UIScrollView* scroll = scroll_.Get()) scroll->ResetPosition();
}

void UIWrapGrid::Restrict(bool on) {
    if (engine::UIScrollView* scroll = scroll_.Get()) scroll->restrictWithinPanel = on;
}

void UIWrapGrid::WrapContent() {
    engine::UIScrollView* scroll = scroll_.Get();
    // Uses the slots' own test, as CheckSizes would log again on every clip move.
    if (!panel_ || !scroll || !Slots().Valid()) return;
    if (!WrapNeeded()) {
        Restrict(true);
        NotifyFinished();
        return;
    }
    const float size = static_cast<float>(horizontal_ ? itemWidth : itemHeight);
    const std::int32_t lines = horizontal_ ? rowCount : colCount;
    const auto total = static_cast<std::int32_t>(activeItems_.size() + pooledItems_.size());
    // Half the length the whole pool covers along the scroll axis. Ten items in 3 columns fill 4
    // rows; at height 100 that gives 200.
    const float extent = size * std::ceil(static_cast<float>(total) / static_cast<float>(lines)) * 0.5f;

    const auto corners = scroll->worldCorners();
    engine::Transform& own = transform();
    engine::Vector3 local[4];
    // The corners go into the grid's local space, where item positions are measured, so both can
    // be compared directly.
    for (int k = 0; k < 4; ++k) local[k] = own.InverseTransformPoint(corners[k]);
    const engine::Vector3 centre = (local[0] + local[2]) * 0.5f;
    const float halfW = (local[2].x - local[0].x) * 0.5f;
    const float halfH = (local[2].y - local[0].y) * 0.5f;
    bool allInside = true;
    const engine::UIWrapSlots slots = Slots();

    for (std::size_t i = 0; i < activeItems_.size(); ++i) {
        engine::SceneObject* item = activeItems_[i].Get();
        if (!item) continue;
        engine::Transform& t = item->transform();
        engine::Vector3 p = t.localPosition();
        const float d = horizontal_ ? p.x - centre.x : p.y - centre.y;
        const std::int32_t f = slots.IndexOfPosition(p);
        const auto wrapIndex = static_cast<std::int32_t>(i);
        const float jump = engine::UIWrapSlots::Jump(d, extent);
        std::int32_t shownIndex = f;
        if (jump != 0) {
            engine::Vector3 candidate = p;
            (horizontal_ ? candidate.x : candidate.y) += jump;
            const std::int32_t r = slots.IndexOfPosition(candidate);
            // Equal limits mean no limit. Otherwise an item moves only onto an existing entry:
            // with a range of 0 to 19, a jump that would land on 20 is refused and the item stays
            // at its end.
            if (minIndex == maxIndex || (minIndex <= r && r <= maxIndex)) {
                t.SetLocalPosition(candidate);
                p = candidate;
                shownIndex = r;
                UpdateItem(item, wrapIndex, r);
            } else if (refreshAll_) {
                UpdateItem(item, wrapIndex, f);
            }
        } else if (refreshAll_ && minIndex <= f && f <= maxIndex) {
            UpdateItem(item, wrapIndex, f);
        }
        // An end entry within reach of the visible area keeps the view
        // restricted, so it springs back at the first and the last entry.
        const float v = horizontal_ ? p.x - centre.x : p.y - centre.y;
        // For a view 400 high and items 100 high, the first entry counts once v is below 150,
        // which is when its top edge sinks under the view's top. The last entry mirrors this at
        // the bottom.
        if (horizontal_) {
            if ((shownIndex == minIndex && v < halfW - itemWidth * 0.5f) ||
                (shownIndex == maxIndex && v > -halfW + itemWidth * 0.5f))
                allInside = false;
        } else if ((shownIndex == minIndex && v < halfH - itemHeight * 0.5f) ||
                   (shownIndex == maxIndex && v > -halfH + itemHeight * 0.5f)) {
            allInside = false;
        }
    }
    if (allInside) {
        Restrict(false);
    } else {
        // Jumps may have changed the content's extent, so the bounds are dropped before the view
        // is held to them.
        scroll->InvalidateBounds();
        Restrict(true);
    }
    NotifyFinished();
}

// Acts only at the end of a refreshing pass. Both flags change before the outside calls, so a
// callback that leads back here neither repeats the refresh nor notifies twice.
void UIWrapGrid::NotifyFinished() {
    if (!refreshAll_) return;
    refreshAll_ = false;
    if (engine::UIScrollView* scroll = scroll_.Get()) scroll->Press(false);
    if (finishedNotified_) return;
    finishedNotified_ = true;
    if (!onInitializeItemFinished) return;
    try {
        onInitializeItemFinished();
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("UIWrapGrid.onInitializeItemFinished: ") + e.what());
    }
}

void UIWrapGrid::UpdateContent(bool reset) {
    if (!CheckSizes("UpdateContent")) return;
    const auto n = static_cast<std::int32_t>(activeItems_.size());
    const auto p = static_cast<std::int32_t>(pooledItems_.size());
    if (reset || !WrapNeeded()) {
        ResetChildPositions();
        refreshAll_ = true;
        WrapContent();
        return;
    }
    // The range has room for more items and the pool has some. With 6 active, 4 pooled and
    // maxIndex 7, entries 6 and 7 are filled without moving the others.
    if (n < n + p && n < maxIndex + 1) {
        TakeFromPool(n, std::min(n + p, maxIndex + 1) - 1, true);
        refreshAll_ = true;
        WrapContent();
        return;
    }
    // Finds the highest entry in use, to learn whether the range shrank below what is now on show.
    std::int32_t highest = 0;
    for (const auto& ref : activeItems_)
        if (ref && ref->activeSelf())
            highest = std::max(highest, IndexOfPosition(ref->transform().localPosition()));
    if (highest > maxIndex) {
        GameLogger::Log("UIWrapGrid: Scroll to tail");
        ShowTail();
        // ShowTail has moved the items back, so the view follows by whole lines. With 3 columns,
        // height 100, highest 20 and maxIndex 10, y changes by (3 - 6) * 100 = -300.
        if (engine::UIScrollView* scroll = scroll_.Get()) {
            if (horizontal_)
                scroll->MoveRelative(engine::Vector3(
                    static_cast<float>(itemWidth * (highest / rowCount - maxIndex / rowCount)), 0, 0));
            else
                scroll->MoveRelative(engine::Vector3(
                    0, static_cast<float>((maxIndex / colCount - highest / colCount) * itemHeight), 0));
        }
        return;
    }
    refreshAll_ = true;
    WrapContent();
}

void UIWrapGrid::ShowTail() {
    const auto count = static_cast<std::int32_t>(activeItems_.size());
    // Eight items with maxIndex 19 take entries 12 to 19. With maxIndex 4 they start at 0, and the
    // loop at the end pools the three left over.
    const std::int32_t first = std::max(0, maxIndex - count + 1);
    for (std::int32_t k = 0; first + k <= maxIndex && k < count; ++k) {
        engine::SceneObject* item = activeItems_[k].Get();
        if (!item) continue;
        item->transform().SetLocalPosition(PositionOfIndex(first + k));
        item->SetActive(true);
        UpdateItem(item, k, first + k);
    }
    for (std::int32_t i = static_cast<std::int32_t>(activeItems_.size()) - 1; i > maxIndex; --i)
        Pool(static_cast<std::size_t>(i));
}

// Measured from the position Start recorded; without a scroll view the result is a default vector.
engine::Vector3 UIWrapGrid::ScrollFromStart() const {
    engine::UIScrollView* scroll = scroll_.Get();
    return scroll ? scroll->transform().localPosition() - scrollStart_ : engine::Vector3();
}

void UIWrapGrid::ScrollToTail() {
    engine::UIScrollView* scroll = scroll_.Get();
    if (!panel_ || !scroll || !CheckSizes("ScrollToTail")) return;
    ShowTail();
    // The tail's place measured from the start, along the grid's own axis;
    // the content moves there from wherever it stands now.
    engine::Vector3 target;
    if (horizontal_) {
        const std::int32_t cols = (maxIndex + 1 + rowCount - 1) / rowCount;
        if (cols >= colCount)
            target.x = -(static_cast<float>(cols - colCount) + 0.5f) * static_cast<float>(itemWidth);
    } else {
        // Rounds up to whole rows. With maxIndex 19, 3 columns, 4 rows and height 100 there are 7
        // rows, so the target is (3 + 0.5) * 100 = 350. Fewer rows than rowCount leave the target
        // at zero and the view unmoved.
        const std::int32_t rows = (maxIndex + 1 + colCount - 1) / colCount;
        if (rows >= rowCount)
            target.y = (static_cast<float>(rows - rowCount) + 0.5f) * static_cast<float>(itemHeight);
    }
    const engine::Vector3 now = ScrollFromStart();
    // MoveRelative takes a difference: a view already scrolled by 100 moves only 250 to reach 350.
    if (target.x != 0 || target.y != 0) scroll->MoveRelative(target - now);
    scroll->InvalidateBounds();
    Restrict(true);
}

// A named type instead of a lambda, so that OnDestroy can recognise the listener through target.
void UIWrapGrid::ClipMoveForward::operator()(engine::UIPanel*) const {
    grid->OnClipMove();
}

void UIWrapGrid::OnDestroy() {
    // The panel outlives the grid at times: its listener must not.
    if (engine::UIPanel* panel = panel_.Get()) {
        const auto* forward = panel->clipMoveListener().target<ClipMoveForward>();
        // Cleared only if it still points to this grid; a listener set later by someone else
        // stays.
        if (forward && forward->grid == this) panel->SetClipMoveListener(nullptr);
    }
}

void UIWrapGrid::OnClipMove() {
    WrapContent();
}

void UIWrapGrid::Start() {
    SortBasedOnScrollMovement();
    // Read after the sort, which caches scroll_ and may reset its position, so distances count
    // from the settled start.
    if (engine::UIScrollView* scroll = scroll_.Get()) scrollStart_ = scroll->transform().localPosition();
    WrapContent();
    // Attached after the first layout, so moves during setup don't enter OnClipMove. panel_ is set
    // whenever scroll_ is, since the view was found on the panel's object.
    if (scroll_) panel_->SetClipMoveListener(ClipMoveForward{this});
    // From here, clip moves report only items that change place, until UpdateContent asks for a
    // full refresh.
    refreshAll_ = false;
}

// The scroll direction is no template field, because CacheScrollView takes it from the scroll
// view.
void UIWrapGrid::RegisterType() {
    engine::ComponentRegistry::Register<UIWrapGrid>("UIWrapGrid", [](engine::FieldList<UIWrapGrid>& f) {
        f.Field("itemWidth", &UIWrapGrid::itemWidth)
            .Field("itemHeight", &UIWrapGrid::itemHeight)
            .Field("rowCount", &UIWrapGrid::rowCount)
            .Field("colCount", &UIWrapGrid::colCount)
            .Field("minIndex", &UIWrapGrid::minIndex)
            .Field("maxIndex", &UIWrapGrid::maxIndex);
    });
}

}  // namespace client
