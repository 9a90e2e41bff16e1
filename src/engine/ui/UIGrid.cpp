/*
 * Sorts the child objects and gives each a local position computed from its index. Reposition does
 * all the work: it runs on enabling, on a direct call, or from Update when repositionNow was set,
 * which joins several requests into one layout. Child order itself is not changed, only positions.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

void UIGrid::Update() {
    if (!repositionNow) return;
    // Cleared before the layout, so a request made by the listener survives to the next Update.
    repositionNow = false;
    Reposition();
}

void UIGrid::Reposition() {
    SceneObject* own = sceneObject();
    if (!own) return;
    std::vector<SceneObject*> cells;
    for (SceneObject* child : own->children())
        if (!hideInactive || child->activeSelf()) cells.push_back(child);
    auto at = [](const SceneObject* o) { return o->transform().localPosition(); };
    switch (sorting) {
        case Sorting::Alphabetic:
            // The stable sort keeps child order among equal keys. Names compare character by
            // character, so "Item10" comes before "Item2".
            std::stable_sort(cells.begin(), cells.end(), [](const SceneObject* a, const SceneObject* b) {
                return a->name() < b->name();
            });
            break;
        case Sorting::Horizontal:
            std::stable_sort(cells.begin(), cells.end(),
                             [&](const SceneObject* a, const SceneObject* b) { return at(a).x < at(b).x; });
            break;
        case Sorting::Vertical:
            std::stable_sort(cells.begin(), cells.end(),
                             [&](const SceneObject* a, const SceneObject* b) { return at(a).y > at(b).y; });
            break;
        case Sorting::None:
            break;
    }
    const int count = static_cast<int>(cells.size());
    // At least 1, so the divisions below never meet zero.
    const int perLine = maxPerLine > 0 ? maxPerLine : std::max(count, 1);
    // Rounds up: 7 cells at 3 per line give (7 + 2) / 3 = 3 lines.
    const int lines = count == 0 ? 0 : (count + perLine - 1) / perLine;
    const int across = std::min(count, perLine);
    // Columns and rows of the block.
    const int cols = arrangement == Arrangement::Horizontal ? across : lines;
    const int rows = arrangement == Arrangement::Horizontal ? lines : across;
    const Vector2 p = UIWidget::PivotOffset(pivot);
    // Counts the steps between cells, not their full width. With an offset of 0.5, 3 columns and a
    // width of 200, the shift is -200 and the cells stand at -200, 0 and 200.
    const float shiftX = -p.x * cellWidth * static_cast<float>(std::max(cols - 1, 0));
    const float shiftY = (1 - p.y) * cellHeight * static_cast<float>(std::max(rows - 1, 0));
    for (int i = 0; i < count; ++i) {
        const int col = arrangement == Arrangement::Horizontal ? i % perLine : i / perLine;
        const int row = arrangement == Arrangement::Horizontal ? i / perLine : i % perLine;
        // Starting from the current position keeps each child's z.
        Vector3 pos = cells[i]->transform().localPosition();
        pos.x = shiftX + cellWidth * static_cast<float>(col);
        pos.y = shiftY - cellHeight * static_cast<float>(row);
        cells[i]->transform().SetLocalPosition(pos);
    }
    // Done after the loop, so the scroll view works with the new positions.
    if (keepWithinPanel)
        if (UIScrollView* view = own->GetComponentInParent<UIScrollView>()) view->RestrictWithinBounds();
    if (!listener_.fn) return;
    try {
        listener_.fn();
    } catch (const std::exception& e) {
        // Logged here so that it does not escape into whatever asked for the layout.
        Console::LogError(std::string("UIGrid.onReposition: ") + e.what());
    }
}

void UIGrid::RegisterType() {
    ComponentRegistry::Register<UIGrid>("UIGrid", [](FieldList<UIGrid>& f) {
        ComponentRegistry::RegisterEnum<UIGrid::Arrangement>(
            {{"Horizontal", UIGrid::Arrangement::Horizontal}, {"Vertical", UIGrid::Arrangement::Vertical}});
        ComponentRegistry::RegisterEnum<UIGrid::Sorting>({{"None", UIGrid::Sorting::None},
                                                          {"Alphabetic", UIGrid::Sorting::Alphabetic},
                                                          {"Horizontal", UIGrid::Sorting::Horizontal},
                                                          {"Vertical", UIGrid::Sorting::Vertical}});
        f.Field("arrangement", &UIGrid::arrangement)
            .Field("sorting", &UIGrid::sorting)
            .Field("pivot", &UIGrid::pivot)
            .Field("maxPerLine", &UIGrid::maxPerLine)
            .Field("cellWidth", &UIGrid::cellWidth)
            .Field("cellHeight", &UIGrid::cellHeight)
            .Field("hideInactive", &UIGrid::hideInactive)
            .Field("keepWithinPanel", &UIGrid::keepWithinPanel);
    });
}

}  // namespace engine
