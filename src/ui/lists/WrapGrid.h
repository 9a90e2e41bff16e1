#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class UIScrollView;
}  // namespace engine

namespace client {

// A recycling grid for long UI lists: a few child items stand for `count`
// data rows. Item i sits at (i * itemSize, 0) for a horizontal scroll view
// and at (0, -i * itemSize) for a vertical one, in the grid's local units.
// When the scroll view above it moves its clipping, an item that has fallen
// more than half the items' span behind the visible centre jumps to the
// other end of the list and is filled again for its new row; rows outside
// 0 .. count - 1 are never shown. The grid is expected below the scroll
// view's object, unrotated and unscaled.
class WrapGrid : public engine::Behaviour {
public:
    // Registers "WrapGrid" for templates.
    static void RegisterType();

    using ItemFn = std::function<void(engine::SceneObject* item, std::int32_t row)>;

    float itemSize = 100;

    // Lays the items out from row 0, hides those beyond `count`, and calls
    // fill(item, row) for each shown one, now and whenever an item moves to
    // a new row.
    void InitGrid(std::int32_t count, ItemFn fill);
    // Moves the items that left the visible area (done on every clipping move).
    void WrapContent();

    std::int32_t count() const { return count_; }
    // The items in name order.
    std::vector<engine::SceneObject*> items() const;
    // The row an item stands for.
    std::int32_t RowOf(const engine::SceneObject* item) const;

protected:
    void Start() override;

private:
    void Collect();
    void Listen();
    bool Horizontal() const;
    void Fill(engine::SceneObject* item, std::int32_t row);

    std::vector<engine::Ref<engine::SceneObject>> items_;
    engine::Ref<engine::UIScrollView> scroll_;
    bool collected_ = false;
    std::int32_t count_ = 0;
    ItemFn fill_;
};

}  // namespace client
