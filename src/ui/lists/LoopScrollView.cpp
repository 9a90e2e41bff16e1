/*
 * Shows a long list with a small set of widgets, each named with the index of the entry it stands
 * for. Prepare records the starting places of grid, scroll view and clip region, and Init names
 * the children and hooks clicks. After that LateUpdate does the recycling: MovePlain carries one
 * end widget to the other end, while RefreshWindow, used once UpdateListItemAppend has been
 * called, works out the visible range and fills it. Both pass a reused widget to Report, and both
 * free or bind the scroll view through Restrict.
 */
#include "ui/lists/LoopScrollView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/render/BoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "foundation/log/GameLogger.h"
#include "ui/lists/ItemNumber.h"
#include "ui/panels/UIButtonEx.h"

namespace client {

namespace {
constexpr const char* kOwner = "LoopScrollView";
}

void LoopScrollView::Awake() {
    needUpdate = true;
    Prepare();
}

// Succeeds once and then keeps its values, so later scrolling cannot shift the recorded start. A
// failure is silent and is tried again by Init and LateUpdate, so a grid or scroll view added
// after Awake is still picked up.
bool LoopScrollView::Prepare() {
    if (prepared_) return true;
    engine::SceneObject* parent = sceneObject()->parent();
    auto* scroll = parent ? parent->GetComponent<engine::UIScrollView>() : nullptr;
    auto* grid = GetComponent<engine::UIGrid>();
    if (!scroll || !grid) return false;
    prepared_ = true;
    scroll_ = engine::Ref<engine::UIScrollView>(scroll);
    engine::UIPanel* panel = scroll->panel();
    panel_ = engine::Ref<engine::UIPanel>(panel);
    panel->cullWhileDragging = true;
    gridStart_ = transform().localPosition();
    const bool horizontal = grid->arrangement == engine::UIGrid::Arrangement::Horizontal;
    // x and y hold the cell size; z and w are switches of which one is 1. A horizontal list of 100
    // by 80 cells gets the step (100, 0, 0), a vertical one (0, -80, 0).
    cellInfo_ = engine::Vector4(grid->cellWidth, grid->cellHeight, horizontal ? 1.0f : 0.0f,
                                horizontal ? 0.0f : 1.0f);
    scrollStart_ = scroll->transform().localPosition();
    clipStart_ = panel->baseClipRegion;
    // Later indices to the right, as the grid lays them out and as
    // SetItem2Left scrolls; down in a vertical list.
    step_ = engine::Vector3(cellInfo_.x * cellInfo_.z, -cellInfo_.y * cellInfo_.w, 0);
    return true;
}

void LoopScrollView::Report(engine::SceneObject* item, std::int32_t index) {
    if (!onItemChangeCb) return;
    try {
        onItemChangeCb(item, index);
    } catch (const std::exception& e) {
        GameLogger::LogError("LoopScrollView.onItemChangeCb " + std::to_string(index) + ": " + e.what());
    }
}

void LoopScrollView::Init(bool withClick) {
    if (!Prepare()) {
        GameLogger::LogError("LoopScrollView.Init on " + sceneObject()->name() +
                             ": needs a UIGrid on its object and a UIScrollView on its parent");
        return;
    }
    items_.clear();
    engine::Ref<LoopScrollView> self(this);
    const auto& children = sceneObject()->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::SceneObject* child = children[i];
        auto* widget = child->GetComponent<engine::UIWidget>();
        if (!widget) widget = child->AddComponent<engine::UIWidget>();
        child->SetName(std::to_string(i));
        items_.emplace_back(widget);
        if (!withClick) continue;
        if (!child->GetComponent<engine::BoxCollider>()) {
            child->AddComponent<engine::BoxCollider>();
            widget->autoResizeBoxCollider = true;
            widget->ResizeCollider();
        }
        auto* button = child->GetComponent<UIButtonEx>();
        if (!button) button = child->AddComponent<UIButtonEx>();
        // The index is read from the name at the click, as the widget may stand for another entry
        // by then. Assigning the handler also means that a second Init does not add a second one.
        button->onBtnClick = [self](engine::SceneObject* clicked) {
            LoopScrollView* view = self.Get();
            std::int32_t index = 0;
            if (!view || !view->onItemClickCb || !ItemNumber(clicked, kOwner, index)) return;
            try {
                view->onItemClickCb(clicked, index);
            } catch (const std::exception& e) {
                GameLogger::LogError("LoopScrollView.onItemClickCb " + std::to_string(index) + ": " +
                                     e.what());
            }
        };
    }
    // The children must already stand in their grid places, because the first one's position
    // becomes the origin for RefreshWindow.
    if (!items_.empty()) firstItemPos_ = items_.front()->transform().localPosition();
    widgetByIndex_.reserve(items_.size());
}

void LoopScrollView::UpdateListItem(std::int32_t count) {
    firstShownIndex_ = 0;
    dataCount_ = count;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        engine::UIWidget* w = items_[i].Get();
        if (!w) continue;
        const auto index = static_cast<std::int32_t>(i);
        w->sceneObject()->SetName(std::to_string(index));
        Report(w->sceneObject(), index);
        w->sceneObject()->SetActive(index < count);
    }
}

// Fills nothing itself: the next LateUpdate does, through RefreshWindow. That method returns early
// on an empty list, hence the widgets are hidden here for a count of 0.
void LoopScrollView::UpdateListItemAppend(std::int32_t count) {
    appendMode_ = true;
    dataCount_ = count;
    if (count != 0) return;
    for (const auto& ref : items_)
        if (engine::UIWidget* w = ref.Get()) w->sceneObject()->SetActive(false);
}

std::vector<engine::UIWidget*> LoopScrollView::GetItemList() const {
    std::vector<engine::UIWidget*> out;
    for (const auto& ref : items_) out.push_back(ref.Get());
    return out;
}

// Content and clip region move by the same distance in opposite directions, so the window stays
// put on the screen. Index 3 with a cell height of 80 lifts the content by 240 and lowers the
// region by 240.
void LoopScrollView::SetItem2Top(std::int32_t index) {
    engine::UIScrollView* scroll = scroll_.Get();
    engine::UIPanel* panel = panel_.Get();
    if (!scroll || !panel) return;
    const float d = static_cast<float>(index) * cellInfo_.y;
    scroll->transform().SetLocalPosition(scrollStart_ + engine::Vector3(0, d, 0));
    panel->baseClipRegion = engine::Vector4(clipStart_.x, clipStart_.y - d, clipStart_.z, clipStart_.w);
}

void LoopScrollView::SetItem2Left(std::int32_t index) {
    engine::UIScrollView* scroll = scroll_.Get();
    engine::UIPanel* panel = panel_.Get();
    if (!scroll || !panel) return;
    const float d = static_cast<float>(index) * cellInfo_.x;
    scroll->transform().SetLocalPosition(scrollStart_ - engine::Vector3(d, 0, 0));
    panel->baseClipRegion = engine::Vector4(clipStart_.x + d, clipStart_.y, clipStart_.z, clipStart_.w);
}

void LoopScrollView::Restrict(bool on) {
    if (engine::UIScrollView* scroll = scroll_.Get()) scroll->restrictWithinPanel = on;
}

void LoopScrollView::LateUpdate() {
    if (!needUpdate || items_.size() < 2 || !Prepare()) return;
    if (appendMode_) {
        RefreshWindow();
        return;
    }
    MovePlain();
}

// Moves at most one widget a frame. Nothing moves when both ends are in view, or neither while a
// widget between them is.
void LoopScrollView::MovePlain() {
    engine::UIPanel* panel = panel_.Get();
    engine::UIWidget* first = items_.front().Get();
    engine::UIWidget* last = items_.back().Get();
    if (!panel || !first || !last) return;
    const bool a = panel->IsVisible(first);
    const bool b = panel->IsVisible(last);
    bool any = a || b;
    for (std::size_t i = 1; !any && i + 1 < items_.size(); ++i)
        if (engine::UIWidget* w = items_[i].Get())
            any = w->sceneObject()->activeSelf() && panel->IsVisible(w);
    if (any && a == b) return;
    const int s = (a || !any) ? 1 : -1;
    engine::UIWidget* moving = s > 0 ? last : first;
    engine::UIWidget* anchor = s > 0 ? first : last;
    std::int32_t e = 0, d = 0;
    if (!ItemNumber(anchor->sceneObject(), kOwner, e) || !ItemNumber(moving->sceneObject(), kOwner, d))
        return;
    if (firstShownIndex_ >= e || e >= dataCount_ - 1) {
        // At the first or the last entry: the view springs back.
        Restrict(true);
        return;
    }
    Restrict(false);
    moving->transform().SetLocalPosition(anchor->transform().localPosition() - step_ * static_cast<float>(s));
    if (s > 0)
        std::rotate(items_.rbegin(), items_.rbegin() + 1, items_.rend());
    else
        std::rotate(items_.begin(), items_.begin() + 1, items_.end());
    // Take widgets 3 to 7 with only the first in view: the anchor is 3 and the moving one 7, so it
    // becomes 2. With only the last in view the anchor is 7, the moving one 3, and it becomes 8.
    const std::int32_t index = e < d ? e - 1 : e + 1;
    moving->sceneObject()->SetName(std::to_string(index));
    Report(moving->sceneObject(), index);
}

void LoopScrollView::RefreshWindow() {
    engine::UIScrollView* scroll = scroll_.Get();
    engine::UIPanel* panel = panel_.Get();
    if (dataCount_ <= 0 || !scroll || !panel) return;
    widgetByIndex_.clear();
    for (const auto& ref : items_) {
        engine::UIWidget* w = ref.Get();
        std::int32_t index = 0;
        if (!w || !w->sceneObject()->activeSelf() || !ItemNumber(w->sceneObject(), kOwner, index)) continue;
        widgetByIndex_.emplace_back(index, w);
    }
    const engine::Vector3 offset = scroll->transform().localPosition() - scrollStart_;
    const bool horizontal = Horizontal();
    // Later entries lie right, reached by moving the content left.
    const float p = horizontal ? -offset.x : offset.y;
    const float view = horizontal ? panel->GetViewSize().x : panel->GetViewSize().y;
    const float cell = horizontal ? cellInfo_.x : cellInfo_.y;
    if (cell <= 0) return;
    const std::int32_t lastIndex = dataCount_ - 1;
    // One entry of margin on each side: with 50 entries, cells of 80, a view of 400 and p = 200,
    // last is 7 + 1 = 8 and first is 2 - 1 = 1.
    const std::int32_t last = std::clamp(static_cast<std::int32_t>((p + view) / cell) + 1, 0, lastIndex);
    // At the end of the data the range is counted back from the end, here 50 - 5 - 1 = 44, so that
    // dragging beyond the end does not push entries still in view out of it.
    std::int32_t first = last < lastIndex
                             ? static_cast<std::int32_t>(p / cell) - 1
                             : dataCount_ - static_cast<std::int32_t>(std::ceil(view / cell)) - 1;
    first = std::clamp(first, 0, lastIndex);
    firstShownIndex_ = first;
    // Hiding comes before filling, since the loop below takes its widgets from the inactive ones.
    for (const auto& [index, w] : widgetByIndex_)
        if (index < first || index > last) w->sceneObject()->SetActive(false);
    std::size_t search = 0;
    for (std::int32_t index = first; index <= last; ++index) {
        // An entry already shown is left as it is and not reported again.
        if (std::any_of(widgetByIndex_.begin(), widgetByIndex_.end(),
                        [index](const auto& shown) { return shown.first == index; }))
            continue;
        engine::UIWidget* free = nullptr;
        for (; search < items_.size() && !free; ++search)
            if (engine::UIWidget* w = items_[search].Get(); w && !w->sceneObject()->activeSelf()) free = w;
        if (!free) break;  // too few items: the rest wait for a later frame
        free->sceneObject()->SetActive(true);
        free->sceneObject()->SetName(std::to_string(index));
        Report(free->sceneObject(), index);
    }
    const engine::Vector3 gridPos = transform().localPosition();
    for (const auto& ref : items_) {
        engine::UIWidget* w = ref.Get();
        std::int32_t index = 0;
        if (!w || !ItemNumber(w->sceneObject(), kOwner, index)) continue;
        // The grid's own shift from its start is taken off again: if it has moved down 80, each
        // item is placed 80 higher and stays where it was in the scroll view.
        w->transform().SetLocalPosition(firstItemPos_ + step_ * static_cast<float>(index) - gridPos +
                                        gridStart_);
    }
    // Near either end the view is held within the panel; in between it must be free to run on past
    // the widgets placed so far. With cells of 80 it is held at the start while p is below 160.
    Restrict(last >= lastIndex || first < 1);
}

// Cell size and direction are not fields here, since Prepare takes them from the UIGrid.
void LoopScrollView::RegisterType() {
    engine::ComponentRegistry::Register<LoopScrollView>(
        "LoopScrollView",
        [](engine::FieldList<LoopScrollView>& f) { f.Field("needUpdate", &LoopScrollView::needUpdate); });
}

}  // namespace client
