#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// Lays the children of its object out in equal cells: a horizontal
// arrangement fills rows left to right, a vertical one columns top to
// bottom, `maxPerLine` to a line (0: one line). The block of cells is placed
// by `pivot` around the grid's origin (top left: the first cell at the
// origin). Enabling the grid lays it out. Template type name "UIGrid".
class UIGrid : public Behaviour {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    UIWidget::Pivot pivot = UIWidget::Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    // Inactive children take no cell.
    bool hideInactive = true;
    // After a layout the scroll view above is told to keep the content in view.
    bool keepWithinPanel = false;
    // Lays the grid out again on its next Update.
    bool repositionNow = false;

    // Places the children now, then tells the reposition listener.
    void Reposition();
    // The one listener of layouts; setting it replaces any other, and a copy
    // of the grid starts without it.
    void SetRepositionListener(std::function<void()> listener) { listener_.fn = std::move(listener); }

    static void RegisterType();

protected:
    void OnEnable() override { Reposition(); }
    void Update() override;

private:
    struct Listener {
        std::function<void()> fn;
        Listener() = default;
        Listener(const Listener&) {}
        Listener& operator=(const Listener&) { return *this; }
    };
    Listener listener_;
};

}  // namespace engine
