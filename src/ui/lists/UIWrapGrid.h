#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIWrapSlots.h"

namespace engine {
class UIPanel;
class UIScrollView;
}  // namespace engine

namespace client {

// A long list in rows and columns over the items placed under the grid in
// its template: as the view scrolls, an item drifting more than half the
// pool's extent from the visible centre jumps to the other side, takes the
// data index of its new slot and is handed to onInitializeItem. Items
// beyond the data count wait in a hidden holder "inactive". A horizontal
// scroll view gives columns of rowCount items, a vertical one rows of
// colCount items. Template type name "UIWrapGrid".
class UIWrapGrid : public engine::Behaviour {
public:
    // (item object, wrap index, real index)
    using OnInitializeItem = std::function<void(engine::SceneObject*, std::int32_t, std::int32_t)>;
    using OnInitializeItemFinished = std::function<void()>;

    static void RegisterType();

    std::int32_t itemWidth = 100;
    std::int32_t itemHeight = 100;
    std::int32_t rowCount = 1;
    std::int32_t colCount = 1;
    std::int32_t minIndex = 0;
    // Equal to minIndex: no limit while wrapping.
    std::int32_t maxIndex = 0;
    OnInitializeItem onInitializeItem;
    OnInitializeItemFinished onInitializeItemFinished;

    void SortBasedOnScrollMovement();
    void SortAlphabetically();
    void UpdateContent(bool reset);
    void ScrollToTail();
    void WrapContent();
    virtual void UpdateItem(engine::SceneObject* item, std::int32_t wrapIndex, std::int32_t realIndex);

    engine::Vector3 PositionOfIndex(std::int32_t i) const { return Slots().PositionOfIndex(i); }
    std::int32_t IndexOfPosition(const engine::Vector3& p) const { return Slots().IndexOfPosition(p); }
    const std::vector<engine::Ref<engine::SceneObject>>& activeItems() const { return activeItems_; }
    std::size_t pooledCount() const { return pooledItems_.size(); }
    engine::SceneObject* holder() const { return holder_.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void OnClipMove();

private:
    // The view's clip-move listener: a bare pointer, so that the view's copy
    // of its listeners on every move allocates nothing; the grid takes it
    // off the view when it goes.
    struct ClipMoveForward {
        UIWrapGrid* grid;
        void operator()(engine::UIPanel*) const;
    };

    engine::UIWrapSlots Slots() const;
    bool CacheScrollView();
    // Logs the first non-positive size; false then.
    bool CheckSizes(const char* where) const;
    bool WrapNeeded() const { return rowCount * colCount < maxIndex + 1; }
    void ResetChildPositions();
    void PlaceOrPoolChildren(std::int32_t shown, bool wrap);
    void TakeFromPool(std::int32_t from, std::int32_t to, bool wrap);
    void ShowTail();
    void Pool(std::size_t index);
    void NotifyFinished();
    void Restrict(bool on);
    engine::Vector3 ScrollFromStart() const;

    engine::Ref<engine::SceneObject> holder_;
    engine::Ref<engine::UIPanel> panel_;
    engine::Ref<engine::UIScrollView> scroll_;
    bool horizontal_ = false;
    bool refreshAll_ = true;
    bool finishedNotified_ = false;
    float originX_ = 0;
    float originY_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> activeItems_;
    std::deque<engine::Ref<engine::SceneObject>> pooledItems_;
    engine::Vector3 scrollStart_;
};

}  // namespace client
