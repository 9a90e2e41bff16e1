#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIWidget.h"

namespace engine {
class UIPanel;
class UIScrollView;
}  // namespace engine

namespace client {

// A list over a fixed pool of items, the children of the grid object it
// sits on (the scroll view is on the grid's parent). It holds no data: it
// names each item with the decimal index it now stands for and tells the
// script, which fills it. In the plain mode, when exactly one end item of
// the pool shows, the item at the other end moves across (one a frame); in
// the window mode each frame shows the indices the scroll position covers.
// Later indices go down a vertical list and right along a horizontal one.
// Template type name "LoopScrollView".
class LoopScrollView : public engine::Behaviour {
public:
    // (item object, index)
    using ItemCb = std::function<void(engine::SceneObject*, std::int32_t)>;

    static void RegisterType();

    ItemCb onItemChangeCb;
    ItemCb onItemClickCb;
    // The per-frame work runs only while set.
    bool needUpdate = true;

    // Takes the grid object's children as the pool, named 0, 1, ...; with
    // withClick each gets a button (and a box of its widget's size when it
    // has none) whose click reports its index.
    void Init(bool withClick);
    // Plain mode over `count` entries: item i stands for entry i.
    void UpdateListItem(std::int32_t count);
    // Window mode (for good) over `count` entries; 0 hides every item.
    void UpdateListItemAppend(std::int32_t count);
    std::vector<engine::UIWidget*> GetItemList() const;
    template <class T>
    std::vector<T*> GetItemList() const {
        std::vector<T*> out;
        for (engine::UIWidget* w : GetItemList())
            out.push_back(w ? w->sceneObject()->GetComponent<T>() : nullptr);
        return out;
    }
    template <class T>
    std::vector<T*> GetItemListInChildren() const {
        std::vector<T*> out;
        for (engine::UIWidget* w : GetItemList())
            out.push_back(w ? w->sceneObject()->GetComponentInChildren<T>(true) : nullptr);
        return out;
    }
    // Puts entry `index` at the top (left) of the view.
    void SetItem2Top(std::int32_t index);
    void SetItem2Left(std::int32_t index);

    bool appendMode() const { return appendMode_; }
    std::int32_t firstShownIndex() const { return firstShownIndex_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool Prepare();
    bool Horizontal() const { return cellInfo_.z != 0; }
    void Report(engine::SceneObject* item, std::int32_t index);
    void MovePlain();
    void RefreshWindow();
    void Restrict(bool on);

    // The shown items by index, refilled each window frame (kept to reuse its buffer).
    std::vector<std::pair<std::int32_t, engine::UIWidget*>> widgetByIndex_;
    engine::Ref<engine::UIScrollView> scroll_;
    engine::Ref<engine::UIPanel> panel_;
    std::vector<engine::Ref<engine::UIWidget>> items_;
    engine::Vector4 cellInfo_;
    std::int32_t firstShownIndex_ = 0;
    std::int32_t dataCount_ = 0;
    engine::Vector3 scrollStart_;
    engine::Vector4 clipStart_;
    engine::Vector3 firstItemPos_;
    engine::Vector3 step_;
    engine::Vector3 gridStart_;
    bool appendMode_ = false;
    bool prepared_ = false;
};

}  // namespace client
