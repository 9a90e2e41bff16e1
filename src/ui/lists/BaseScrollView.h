#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIScrollView.h"
#include "ui/lists/BaseScrollItem.h"

namespace engine {
class ComponentType;
class UIGrid;
}  // namespace engine

namespace client {

// A vertical or horizontal list over any number of data entries shown by a
// small, fixed pool of items: as many as fit in the clip region plus
// SPARE_ITEM_COUNT. When the list is dragged the item that left one end
// moves to the other and is bound to the next entry, so scrolling creates
// and destroys nothing. Items are BaseScrollItem components of one type,
// made under a grid child and named "scrollItem" + their first index.
// Template type name "BaseScrollView".
class BaseScrollView : public engine::UIScrollView {
public:
    using OnItemClickDelegate = BaseScrollItem::OnItemClickDelegate;
    using ItemType = const engine::ComponentType*;

    static void RegisterType();

    static constexpr std::int32_t SPARE_ITEM_COUNT = 3;
    // Between the items made by a spread rebuild, and between the items'
    // fade-ins on the first fill.
    static constexpr float kSpreadDelay = 0.03f;
    static constexpr float kAppearDelay = 0.05f;
    static constexpr float kGridEnableDelay = 0.01f;

    OnItemClickDelegate OnItemClickHandler;
    std::function<void()> onListDataUpdated;
    std::function<void(BaseScrollItem*)> onUpdateItem;
    std::int32_t Margin = 3;
    std::int32_t MaxPreLine = 0;
    bool hideWhenCreate = false;

    // Rebuilds from the entries with items of the type; returns to the start.
    // A missing list or a type that makes no item is logged and changes nothing.
    void updateListData(const std::optional<std::vector<engine::Value>>& list, ItemType type);
    // The typed rebuild: at once while the view's object is inactive, else
    // as a routine (stopping the view's other routines), spread over frames
    // when asked; it plays the fade-in on the first fill and then calls
    // onListDataUpdated.
    void updateListData(ItemType type, const std::optional<std::vector<engine::Value>>& list, bool spread);
    template <class T>
    void updateListData(const std::optional<std::vector<engine::Value>>& list, bool spread) {
        updateListData(engine::ComponentRegistry::Find<T>(), list, spread);
    }
    void AppendDatas(const std::vector<engine::Value>& entries);
    void AppendData(const engine::Value& entry);
    void AddSpecItem(ItemType type, bool atFront);

    void onAwake();
    std::vector<engine::Ref<engine::SceneObject>> GetAllListItem();
    const std::vector<engine::Ref<engine::SceneObject>>& ItemList();
    bool IsEndData() const;
    engine::UIGrid* Grid() const { return m_grid.Get(); }
    // Called whenever the grid lays its cells out.
    virtual void OnGridRepositioned() {}

    const std::vector<engine::Value>& dataList() const { return m_dataList; }
    std::int32_t visibleCount() const { return m_visibleCount; }
    std::int32_t visibleLastIndex() const { return m_VisibleLastIndex; }
    // A fade-in is still to play after the next typed rebuild.
    bool playItemAnim() const { return m_playItemAnim; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool Vertical() const { return movement == Movement::Vertical; }
    void EnsureGrid();
    bool CheckInput(const char* where, const std::optional<std::vector<engine::Value>>& list,
                    ItemType type) const;
    // Steps of a rebuild: what comes before the first item, each item, the
    // sizes after the first items, and what follows the last.
    void BeginRebuild(const std::vector<engine::Value>& list, ItemType type);
    BaseScrollItem* CreateItem(std::int32_t index, const engine::Value& entry, ItemType type);
    // The grid's cells take the item's size plus the margin.
    void FitCellTo(const BaseScrollItem& item);
    void MeasureAfterFirstItems();
    void EndRebuild(std::int32_t made, bool enableGridNow);
    void RebuildNow(const std::vector<engine::Value>& list, ItemType type);
    engine::Routine TypedRebuild(std::vector<engine::Value> list, ItemType type, bool spread);
    void PlaceGrid(bool enableNow);
    void EnableGrid();
    void RegisterListeners();
    void RecycleOnMove();
    engine::Routine PlayItemAppear();
    void NotifyUpdateItem(BaseScrollItem* item);
    void NotifyListDataUpdated();

    std::int32_t m_visibleCount = 0;
    bool m_isAddLis = false;
    std::int32_t m_VisibleLastIndex = 0;
    std::vector<engine::Value> m_dataList;
    engine::Ref<engine::UIGrid> m_grid;
    std::optional<std::vector<engine::Ref<engine::SceneObject>>> m_ItemList;
    std::int32_t m_preTargetOffset = 0;
    engine::Vector2 m_MinOffset;
    engine::Vector2 m_maxOffset;
    engine::Vector3 m_positionCache;
    engine::Vector2 m_tmpOffset;
    ItemType m_itemType = nullptr;
    bool m_playItemAnim = true;
    std::shared_ptr<SpecialItemEntry> m_specItem;
};

}  // namespace client
