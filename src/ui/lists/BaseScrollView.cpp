/*
 * Binds a small pool of item objects to a data list and, while the view is dragged, moves items
 * from one end to the other. A rebuild runs BeginRebuild, a few CreateItem calls that fix the cell
 * size, MeasureAfterFirstItems, the remaining CreateItem calls and EndRebuild, either in one go
 * through RebuildNow or as the routine TypedRebuild. EndRebuild hooks up the drag notifications,
 * which lead to RecycleOnMove. Both halves share m_dataList, m_ItemList and m_VisibleLastIndex,
 * and rely on the pool standing in entry order.
 */
#include "ui/lists/BaseScrollView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/log/GameLogger.h"
#include "ui/lists/ScrollViewFactory.h"
#include "ui/panels/CommonUi.h"
#include "ui/panels/UiAppear.h"

namespace client {

namespace {
// The items made before the cell size is known: the last of them decides it.
constexpr std::int32_t kMeasuredItems = 3;

std::int32_t Trunc(float v) {
    return static_cast<std::int32_t>(v);
}
}  // namespace

void BaseScrollView::Awake() {
    UIScrollView::Awake();
    // A copy of a view starts afresh: its listeners and items are its own.
    m_isAddLis = false;
    m_ItemList.reset();
    m_grid.Reset();
    onAwake();
}

// Scripts may call this again after Awake: a grid already held is kept, but the position is read
// anew, and each rebuild puts the view back there.
void BaseScrollView::onAwake() {
    if (!m_grid) EnsureGrid();
    m_positionCache = transform().localPosition();
}

void BaseScrollView::OnDisable() {
    // Items hidden by an interrupted fade-in show again.
    if (!m_ItemList) return;
    for (const auto& ref : *m_ItemList)
        if (engine::SceneObject* o = ref.Get())
            if (auto* w = o->GetComponent<engine::UIWidget>()) w->SetAlpha(1);
}

// BeginRebuild calls this each time, so a changed movement or MaxPreLine takes effect at the next
// rebuild.
void BaseScrollView::EnsureGrid() {
    engine::UIGrid* grid = nullptr;
    for (engine::SceneObject* child : sceneObject()->children())
        if ((grid = child->GetComponentInChildren<engine::UIGrid>(true))) break;
    if (!grid) {
        engine::SceneObject* obj = engine::SceneObject::Create("Grid", sceneObject());
        obj->SetLayer(sceneObject()->layer());
        grid = obj->AddComponent<engine::UIGrid>();
    }
    m_grid = engine::Ref<engine::UIGrid>(grid);
    grid->hideInactive = true;
    grid->keepWithinPanel = true;
    grid->sorting = engine::UIGrid::Sorting::None;
    grid->pivot = engine::UIWidget::Pivot::TopLeft;
    grid->maxPerLine = MaxPreLine;
    engine::Ref<BaseScrollView> self(this);
    grid->SetRepositionListener([self] {
        if (BaseScrollView* view = self.Get()) view->OnGridRepositioned();
    });
    if (movement == Movement::Vertical) grid->arrangement = engine::UIGrid::Arrangement::Vertical;
    if (movement == Movement::Horizontal) grid->arrangement = engine::UIGrid::Arrangement::Horizontal;
}

// Rescans the grid's children and replaces the cached pool with them in child order. RecycleOnMove
// rotates only the cache, so after scrolling the two orders can differ; ItemList() gives the cache
// as it stands.
std::vector<engine::Ref<engine::SceneObject>> BaseScrollView::GetAllListItem() {
    std::vector<engine::Ref<engine::SceneObject>> items;
    if (engine::UIGrid* grid = m_grid.Get())
        for (engine::SceneObject* child : grid->sceneObject()->children()) items.emplace_back(child);
    m_ItemList = items;
    return items;
}

// Scans once, then serves the cache. An emptied pool still counts as scanned, because BeginRebuild
// clears the vector and does not reset the optional.
const std::vector<engine::Ref<engine::SceneObject>>& BaseScrollView::ItemList() {
    if (!m_ItemList) GetAllListItem();
    return *m_ItemList;
}

// True once the pool reaches the last entry. With 10 entries and 4 visible, m_VisibleLastIndex
// starts at 3 and 3 + 3 < 9; it turns true at 6. A list that fits the pool is at its end from the
// start.
bool BaseScrollView::IsEndData() const {
    return m_VisibleLastIndex + SPARE_ITEM_COUNT >= static_cast<std::int32_t>(m_dataList.size()) - 1;
}

bool BaseScrollView::CheckInput(const char* where, const std::optional<std::vector<engine::Value>>& list,
                                ItemType type) const {
    const std::string prefix = std::string("BaseScrollView.") + where + " on " + sceneObject()->name() + ": ";
    if (!list) {
        GameLogger::LogError(prefix + "no data list");
        return false;
    }
    // A throwaway instance shows both the kind and the size of the item before the current list is
    // touched. A null type gives a null probe and ends in the same error.
    auto probe = type ? type->Create() : nullptr;
    auto* item = dynamic_cast<BaseScrollItem*>(probe.get());
    if (!item) {
        GameLogger::LogError(prefix + "item type " + (type ? type->name() : std::string("(none)")) +
                             " is not a BaseScrollItem");
        return false;
    }
    // The visible count divides by the item's size along the axis.
    const float size = Vertical() ? item->Height() : item->Width();
    if (Trunc(size) <= 0) {
        GameLogger::LogError(prefix + "item type " + type->name() + " is " + std::to_string(size) +
                             " along the axis: it must be at least 1");
        return false;
    }
    return true;
}

void BaseScrollView::updateListData(const std::optional<std::vector<engine::Value>>& list, ItemType type) {
    if (!CheckInput("updateListData", list, type)) return;
    RebuildNow(*list, type);
}

void BaseScrollView::updateListData(ItemType type, const std::optional<std::vector<engine::Value>>& list,
                                    bool spread) {
    if (!CheckInput("updateListData", list, type)) return;
    if (!sceneObject()->activeInHierarchy()) {
        if (ItemList().empty()) m_playItemAnim = true;
        RebuildNow(*list, type);
        NotifyListDataUpdated();
        return;
    }
    // An earlier spread rebuild still waiting between items would otherwise go on adding its own
    // to the new pool.
    StopAllRoutines();
    StartRoutine(TypedRebuild(*list, type, spread));
}

// Leaves the merged data in m_dataList and an empty pool. m_itemType is set nowhere else and only
// after CheckInput, so AppendDatas and AddSpecItem can reuse it unchecked.
void BaseScrollView::BeginRebuild(const std::vector<engine::Value>& list, ItemType type) {
    m_itemType = type;
    m_dataList = list;
    if (m_specItem) {
        // Only the present special entry, and only once.
        auto stale = [this](const engine::Value& v) {
            // Entries are told apart by the shared object, not by content: AddSpecItem makes a new
            // one, so the previous one no longer matches and is dropped. Ordinary data stays.
            auto spec = v.AsNative<SpecialItemEntry>();
            return spec && spec != m_specItem;
        };
        m_dataList.erase(std::remove_if(m_dataList.begin(), m_dataList.end(), stale), m_dataList.end());
        const bool held = std::any_of(m_dataList.begin(), m_dataList.end(), [this](const engine::Value& v) {
            return v.AsNative<SpecialItemEntry>() == m_specItem;
        });
        if (!held) {
            const engine::Value entry = engine::Value::Native(m_specItem);
            if (m_specItem->atFront)
                m_dataList.insert(m_dataList.begin(), entry);
            else
                m_dataList.push_back(entry);
        }
    }
    EnsureGrid();
    // ItemList() also makes sure the optional holds a vector, which the clear() below relies on.
    // The old items go at once, before any new one is made.
    for (const auto& ref : ItemList())
        if (engine::SceneObject* o = ref.Get()) engine::DestroyImmediate(o);
    m_ItemList->clear();
}

// Returns the item bound to the entry, or null when the grid or the widget cannot be had. Calls
// must come in rising index order, because a new item is appended and its place in the pool has to
// equal its index.
BaseScrollItem* BaseScrollView::CreateItem(std::int32_t index, const engine::Value& entry, ItemType type) {
    engine::UIGrid* grid = m_grid.Get();
    if (!grid) return nullptr;
    ItemList();
    auto& items = *m_ItemList;
    BaseScrollItem* item = nullptr;
    engine::SceneObject* obj = nullptr;
    if (index < static_cast<std::int32_t>(items.size()) && items[index]) {
        obj = items[index].Get();
        obj->SetActive(true);
        item = obj->GetComponent<BaseScrollItem>();
    }
    if (!item) {
        obj = CommonUi::CreateWidget(grid->sceneObject(), "item", engine::Vector3());
        if (!obj) return nullptr;
        if (hideWhenCreate) obj->GetComponent<engine::UIWidget>()->SetAlpha(0);
        item = dynamic_cast<BaseScrollItem*>(obj->AddComponent(type->Create()));
        // A failing Init is logged and the item still joins the pool, so later items keep their
        // positions.
        try {
            item->Init();
        } catch (const std::exception& e) {
            GameLogger::LogError("BaseScrollView.CreateItem " + std::to_string(index) + ": " + e.what());
        }
        items.emplace_back(obj);
    }
    item->index = index;
    engine::Ref<BaseScrollView> self(this);
    // The view's handler is looked up at click time, so one set after the rebuild also works for
    // items made before it.
    item->OnItemClickHandler = [self](engine::SceneObject* clicked, const std::vector<engine::Value>& args) {
        BaseScrollView* view = self.Get();
        if (view && view->OnItemClickHandler) view->OnItemClickHandler(clicked, args);
    };
    obj->SetName("scrollItem" + std::to_string(index));
    ScrollViewFactory::AddDragCollider(obj, this, engine::Vector3(), engine::Vector3());
    item->updateData(entry);
    NotifyUpdateItem(item);
    return item;
}

void BaseScrollView::NotifyUpdateItem(BaseScrollItem* item) {
    if (!onUpdateItem) return;
    try {
        onUpdateItem(item);
    } catch (const std::exception& e) {
        GameLogger::LogError("BaseScrollView.onUpdateItem " + std::to_string(item->index) + ": " + e.what());
    }
}

void BaseScrollView::NotifyListDataUpdated() {
    if (!onListDataUpdated) return;
    try {
        onListDataUpdated();
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("BaseScrollView.onListDataUpdated: ") + e.what());
    }
}

void BaseScrollView::FitCellTo(const BaseScrollItem& item) {
    if (engine::UIGrid* grid = m_grid.Get()) {
        grid->cellHeight = item.Height() + static_cast<float>(Margin);
        grid->cellWidth = item.Width() + static_cast<float>(Margin);
    }
}

// Turns the cell and clip sizes into the window that RecycleOnMove slides; FitCellTo must have run
// for the present items. Vertical example: clip 400, item 97 and Margin 3 give cell 100, 400 / 97
// = 4 visible and m_VisibleLastIndex 3.
void BaseScrollView::MeasureAfterFirstItems() {
    engine::UIGrid* grid = m_grid.Get();
    engine::UIPanel* clip = panel();
    const float cellW = grid->cellWidth, cellH = grid->cellHeight;
    const engine::Vector4 region = clip->baseClipRegion;
    const float clipSize = Vertical() ? region.w : region.z;
    const float cell = Vertical() ? cellH : cellW;
    const std::int32_t divisor = Trunc(cell - static_cast<float>(Margin));
    if (divisor <= 0) {
        // An empty list measured by a grid that never had a cell this size.
        GameLogger::LogError("BaseScrollView on " + sceneObject()->name() + ": cell " + std::to_string(cell) +
                             " leaves no room for an item");
        m_visibleCount = 0;
    } else {
        m_visibleCount = Trunc(clipSize) / divisor;
    }
    m_preTargetOffset = Trunc(cell);
    m_VisibleLastIndex = m_visibleCount - 1;

    // Position and clip offset are written after the base reset, so the view ends at the cached
    // start and the limits below count from offset 0.
    UIScrollView::ResetPosition();
    transform().SetLocalPosition(m_positionCache);
    clip->clipOffset = engine::Vector2(0, 0);

    // m_VisibleLastIndex was just set to m_visibleCount - 1, so back is -1.5. In the example above
    // ahead is 6, which gives m_MinOffset.y = -150 and m_maxOffset.y = 400 - 600 = -200. A
    // vertical clip offset falls towards the end of the list, hence the signs.
    const float back = static_cast<float>(m_visibleCount - m_VisibleLastIndex) - 2.5f;
    const float ahead = static_cast<float>(m_visibleCount + 2);
    m_MinOffset = engine::Vector2(std::fabs(cellW * back), cellH * back);
    m_maxOffset = engine::Vector2(std::fabs(region.z - cellW * ahead), region.w - cellH * ahead);
}

void BaseScrollView::EndRebuild(std::int32_t made, bool enableGridNow) {
    auto& items = *m_ItemList;
    while (static_cast<std::int32_t>(items.size()) > made) {
        if (engine::SceneObject* o = items.back().Get()) engine::DestroyImmediate(o);
        items.pop_back();
    }
    RegisterListeners();
    PlaceGrid(enableGridNow);
}

// With 20 entries and the sizes above, 3 items are made to measure, then 4 more up to min(20, 4 +
// 3) = 7. An empty list is still measured, with the cell size the grid already has.
void BaseScrollView::RebuildNow(const std::vector<engine::Value>& list, ItemType type) {
    BeginRebuild(list, type);
    const auto n = static_cast<std::int32_t>(m_dataList.size());
    std::int32_t i = 0;
    for (; i < std::min(n, kMeasuredItems); ++i)
        if (BaseScrollItem* item = CreateItem(i, m_dataList[i], type)) FitCellTo(*item);
    MeasureAfterFirstItems();
    const std::int32_t count = std::min(n, m_visibleCount + SPARE_ITEM_COUNT);
    for (; i < count; ++i) CreateItem(i, m_dataList[i], type);
    EndRebuild(count, false);
}

// The list is taken by value because the routine can outlive the caller's vector.
engine::Routine BaseScrollView::TypedRebuild(std::vector<engine::Value> list, ItemType type, bool spread) {
    if (ItemList().empty()) m_playItemAnim = true;
    BeginRebuild(list, type);
    const auto n = static_cast<std::int32_t>(m_dataList.size());
    std::int32_t i = 0;
    for (; i < std::min(n, kMeasuredItems); ++i) {
        if (BaseScrollItem* item = CreateItem(i, m_dataList[i], type)) FitCellTo(*item);
        if (spread) co_await engine::WaitForSeconds(kSpreadDelay);
    }
    // The grid can be destroyed during the waits above, and MeasureAfterFirstItems reads it
    // without a test.
    if (!m_grid) co_return;
    MeasureAfterFirstItems();
    const std::int32_t count = std::min(n, m_visibleCount + SPARE_ITEM_COUNT);
    for (; i < count; ++i) {
        CreateItem(i, m_dataList[i], type);
        if (spread) co_await engine::WaitForSeconds(kSpreadDelay);
    }
    EndRebuild(count, m_playItemAnim);
    NotifyListDataUpdated();
    if (!m_playItemAnim) co_return;
    // Only PlayItemAppear clears m_playItemAnim, so a fade-in stopped halfway plays again with the
    // next typed rebuild.
    auto appear = StartRoutine(PlayItemAppear());
    if (spread) co_await appear;
}

void BaseScrollView::PlaceGrid(bool enableNow) {
    engine::UIGrid* grid = m_grid.Get();
    const auto& items = ItemList();
    // Moves the grid towards the leading end by half the difference of the sizes: clip 400 and
    // item 97 give 151.5, up for vertical and left for horizontal.
    if (grid && !items.empty() && items.front()) {
        auto* first = items.front()->GetComponent<BaseScrollItem>();
        const engine::Vector2 clip = clipSize();
        const float w = first ? first->Width() : 0, h = first ? first->Height() : 0;
        if (movement == Movement::Horizontal)
            grid->transform().SetLocalPosition(engine::Vector3(-(clip.x - w) / 2, 0, 0));
        else if (movement == Movement::Vertical)
            grid->transform().SetLocalPosition(engine::Vector3(0, (clip.y - h) / 2, 0));
    }
    if (enableNow) {
        EnableGrid();
        return;
    }
    engine::Ref<BaseScrollView> self(this);
    DelayCallMgr::Call(
        [self] {
            if (BaseScrollView* view = self.Get()) view->EnableGrid();
        },
        kGridEnableDelay);
}

void BaseScrollView::EnableGrid() {
    engine::UIGrid* grid = m_grid.Get();
    if (!grid) return;
    if (grid->enabled())
        grid->Reposition();
    else
        grid->SetEnabled(true);
}

// Hooks up once, however many rebuilds follow. The handlers can hold a bare this because they live
// in the view's own notifications.
void BaseScrollView::RegisterListeners() {
    if (m_isAddLis) return;
    m_isAddLis = true;
    auto remember = [this] { m_tmpOffset = panel()->clipOffset; };
    notifications.dragStarted = remember;
    notifications.stoppedMoving = remember;
    notifications.dragging = [this] { RecycleOnMove(); };
    notifications.momentumMove = [this] { RecycleOnMove(); };
}

// Shifts the window by at most one item per call; s is 1 towards the end of the list and -1
// towards the start. With the example limits, passing y = -200 moves the front item to the back,
// the limits become -250 and -300, and m_VisibleLastIndex goes from 3 to 4.
void BaseScrollView::RecycleOnMove() {
    const engine::Vector2 p = panel()->clipOffset;
    int s = 0;
    if (p.y < m_tmpOffset.y || p.x > m_tmpOffset.x)
        s = 1;
    else if (p.y > m_tmpOffset.y || p.x < m_tmpOffset.x)
        s = -1;
    if (s == 0) return;
    m_tmpOffset = p;
    const auto count = static_cast<std::int32_t>(m_dataList.size());
    const bool vertical = Vertical();
    if (s > 0) {
        if (m_VisibleLastIndex + SPARE_ITEM_COUNT >= count - 1) return;
        if (vertical ? !(p.y < m_maxOffset.y) : !(p.x > m_maxOffset.x)) return;
    } else {
        if (vertical ? !(p.y > m_MinOffset.y) : !(p.x < m_MinOffset.x)) return;
        if (m_VisibleLastIndex + 1 <= m_visibleCount) return;
    }
    auto& items = *m_ItemList;
    if (items.size() < 2) return;
    engine::Ref<engine::SceneObject> moving = s > 0 ? items.front() : items.back();
    engine::SceneObject* anchor = (s > 0 ? items.back() : items.front()).Get();
    engine::SceneObject* obj = moving.Get();
    // Tested before any limit or index changes, so a destroyed item leaves the window as it was.
    if (!obj || !anchor) return;
    // The entry just outside the pool. With 4 visible and m_VisibleLastIndex 3 the pool holds 0 to
    // 6, so forward is 3 + 3 + 1 = 7; after that step, back is 4 - 4 = 0.
    const std::int32_t next =
        s > 0 ? m_VisibleLastIndex + SPARE_ITEM_COUNT + 1 : m_VisibleLastIndex - m_visibleCount;
    // The new place is one cell beyond the item at the far end, and both limits slide by the same
    // step to stay matched to the pool.
    const auto step = static_cast<float>(m_preTargetOffset);
    engine::Vector3 at = anchor->transform().localPosition();
    if (vertical) {
        at.y -= static_cast<float>(s) * step;
        m_MinOffset.y -= static_cast<float>(s) * step;
        m_maxOffset.y -= static_cast<float>(s) * step;
    } else {
        at.x += static_cast<float>(s) * step;
        m_MinOffset.x += static_cast<float>(s) * step;
        m_maxOffset.x += static_cast<float>(s) * step;
    }
    if (s > 0) {
        std::rotate(items.begin(), items.begin() + 1, items.end());
    } else {
        std::rotate(items.rbegin(), items.rbegin() + 1, items.rend());
    }
    obj->transform().SetLocalPosition(at);
    m_VisibleLastIndex += s;
    auto* item = obj->GetComponent<BaseScrollItem>();
    if (!item || next < 0 || next >= count) return;
    item->index = next;
    item->updateData(m_dataList[next]);
    NotifyUpdateItem(item);
}

engine::Routine BaseScrollView::PlayItemAppear() {
    if (!sceneObject()->activeInHierarchy()) {
        m_playItemAnim = false;
        co_return;
    }
    // A copy, because a recycle or a rebuild can reorder or empty the pool during the waits.
    const std::vector<engine::Ref<engine::SceneObject>> items = ItemList();
    std::vector<engine::Ref<engine::UIWidget>> widgets;
    for (const auto& ref : items) {
        engine::SceneObject* o = ref.Get();
        if (!o) continue;
        auto* w = o->GetComponent<engine::UIWidget>();
        if (!w) w = o->AddComponent<engine::UIWidget>();
        w->SetAlpha(0);
        widgets.emplace_back(w);
    }
    co_await engine::NextFrame();
    for (const auto& ref : widgets) {
        engine::UIWidget* w = ref.Get();
        if (!w || !w->sceneObject()) continue;
        w->SetAlpha(1);
        w->sceneObject()->AddComponent<UiAppear>();
        co_await engine::WaitForSeconds(kAppearDelay);
    }
    m_playItemAnim = false;
}

// A full pool needs no rebuild, since RecycleOnMove reads the list size on each move. One with
// free places is rebuilt, which returns the view to the start: with room for 7, 5 items and 4 new
// entries, 7 of the 9 entries get items.
void BaseScrollView::AppendDatas(const std::vector<engine::Value>& entries) {
    m_dataList.insert(m_dataList.end(), entries.begin(), entries.end());
    // Before any rebuild there is no item type: the entries wait for one.
    if (!m_itemType) return;
    const auto items = static_cast<std::int32_t>(ItemList().size());
    if (items >= m_visibleCount + SPARE_ITEM_COUNT) return;
    if (items < static_cast<std::int32_t>(m_dataList.size()))
        RebuildNow(std::vector<engine::Value>(m_dataList), m_itemType);
}

void BaseScrollView::AppendData(const engine::Value& entry) {
    AppendDatas({entry});
}

void BaseScrollView::AddSpecItem(ItemType type, bool atFront) {
    if (!type) {
        GameLogger::LogError("BaseScrollView.AddSpecItem on " + sceneObject()->name() + ": no item type");
        return;
    }
    // The new object makes any earlier special entry stale. With no item type yet it waits here
    // until the first rebuild puts it into the list.
    m_specItem = std::make_shared<SpecialItemEntry>(SpecialItemEntry{type, atFront});
    if (m_itemType) RebuildNow(std::vector<engine::Value>(m_dataList), m_itemType);
}

void BaseScrollView::RegisterType() {
    engine::ComponentRegistry::Register<BaseScrollView>(
        "BaseScrollView", [](engine::FieldList<BaseScrollView>& f) {
            // The inherited fields name their value type outright, because a pointer to an
            // inherited member carries the base class in its type, not BaseScrollView.
            f.Field<Movement>("movement", &BaseScrollView::movement)
                .Field<engine::UIWidget::Pivot>("contentPivot", &BaseScrollView::contentPivot)
                .Field<float>("dragScale", &BaseScrollView::dragScale)
                .Field<float>("scrollWheelFactor", &BaseScrollView::scrollWheelFactor)
                .Field<float>("momentumAmount", &BaseScrollView::momentumAmount)
                .Field<bool>("restrictWithinPanel", &BaseScrollView::restrictWithinPanel)
                .Field("Margin", &BaseScrollView::Margin)
                .Field("MaxPreLine", &BaseScrollView::MaxPreLine)
                .Field("hideWhenCreate", &BaseScrollView::hideWhenCreate);
        });
}

}  // namespace client
