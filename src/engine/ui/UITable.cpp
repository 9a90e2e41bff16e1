/*
 * Places an object's children on a grid in two passes: the first measures the widest cell of each
 * column and the highest of each row, the second walks the rows and sets local positions from
 * those sizes. Update repeats this when repositionNow is set.
 */
#include "engine/ui/UITable.h"

#include <algorithm>
#include <vector>

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UITable::Update() {
    if (!repositionNow) return;
    // Cleared first, so a request made while the layout runs is kept for the next Update.
    repositionNow = false;
    Reposition();
}

void UITable::Reposition() {
    std::vector<SceneObject*> cells;
    for (SceneObject* child : sceneObject()->children())
        if (!hideInactive || child->activeSelf()) cells.push_back(child);
    const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : 1;
    // Rounds up: 7 cells at 3 to a row give (7 + 2) / 3 = 3 rows.
    const size_t rows = (cells.size() + perRow - 1) / perRow;
    std::vector<float> widths(perRow, 0.0f), heights(rows, 0.0f);
    auto sizeOf = [](SceneObject* o) {
        const UIWidget* w = o->GetComponent<UIWidget>();
        return w ? Vector2(static_cast<float>(w->width), static_cast<float>(w->height)) : Vector2(0, 0);
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        const Vector2 s = sizeOf(cells[i]);
        widths[i % perRow] = std::max(widths[i % perRow], s.x);
        heights[i / perRow] = std::max(heights[i / perRow], s.y);
    }
    float y = 0;
    for (size_t r = 0; r < rows; ++r) {
        float x = 0;
        for (size_t c = 0; c < perRow && r * perRow + c < cells.size(); ++c) {
            SceneObject* cell = cells[r * perRow + c];
            const UIWidget* w = cell->GetComponent<UIWidget>();
            // From the cell's top-left corner to where its pivot sits.
            const Vector2 pivot = w ? w->pivotOffset() : Vector2(0, 1);
            const Vector2 s = sizeOf(cell);
            // With padding.x 5 and a first column 100 wide, left edges fall at 5 and 115; a
            // centred pivot adds half the cell's own width.
            const float px = x + padding.x + pivot.x * s.x;
            const float py = y + padding.y + (1.0f - pivot.y) * s.y;
            Vector3 p = cell->transform().localPosition();
            // Y is negated because rows run downwards; z is kept.
            cell->transform().SetLocalPosition(Vector3(px, -py, p.z));
            x += widths[c] + 2 * padding.x;
        }
        y += heights[r] + 2 * padding.y;
    }
}

void UITable::RegisterType() {
    ComponentRegistry::Register<UITable>("UITable", [](FieldList<UITable>& f) {
        f.Field("columns", &UITable::columns)
            .Field("padding", &UITable::padding)
            .Field("hideInactive", &UITable::hideInactive);
    });
}

}  // namespace engine
