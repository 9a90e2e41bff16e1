// The table layout: cells in child order by their widgets' sizes.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIWidget.h"
#include "support/FrameDriver.h"

using namespace engine;

namespace {

// Checks where the table places cells of known size and pivot, and that its settings load from
// template JSON. Cell builds a child with a sized widget, Reposition lays the children out, and At
// reads back the local position to compare.
SceneObject* Cell(SceneObject* table, const char* name, int w, int h, UIWidget::Pivot pivot) {
    SceneObject* o = SceneObject::Create(name, table);
    auto* widget = o->AddComponent<UIWidget>();
    widget->SetDimensions(w, h);
    widget->pivot = pivot;
    return o;
}

Vector3 At(SceneObject* o) {
    return o->transform().localPosition();
}

TEST(UITableTest, RowsAndColumnsTakeTheLargestCellAndInactiveCellsTakeNone) {
    testsupport::FrameDriver frames;
    SceneObject* root = SceneObject::Create("Table");
    auto* table = root->AddComponent<UITable>();
    table->columns = 2;
    table->padding = Vector2(1, 2);
    SceneObject* a = Cell(root, "a", 100, 10, UIWidget::Pivot::TopLeft);
    SceneObject* hidden = Cell(root, "hidden", 500, 500, UIWidget::Pivot::TopLeft);
    // hideInactive is still at its default here, so this 500 x 500 cell must neither take a slot
    // nor widen a column; b follows a in row 1.
    hidden->SetActive(false);
    SceneObject* b = Cell(root, "b", 50, 30, UIWidget::Pivot::Center);
    SceneObject* c = Cell(root, "c", 80, 20, UIWidget::Pivot::TopLeft);
    table->Reposition();
    // Row 1: a (100 wide column), b; row 2 starts below the 30-high row.
    EXPECT_EQ(At(a), Vector3(1, -2, 0));
    // Column 1 is 100 + 2 * 1 = 102 wide; b then adds its left padding and, being centred, half
    // its 50 x 30 size.
    EXPECT_EQ(At(b), Vector3(102 + 1 + 25, -(2 + 15), 0));
    // Row 1 takes 30 + 2 * 2 = 34, and c's own top padding brings it to -36.
    EXPECT_EQ(At(c), Vector3(1, -(30 + 4 + 2), 0));

    // One column: a cell per row.
    table->columns = 0;
    table->padding = Vector2(0, 0);
    hidden->SetActive(true);
    table->hideInactive = false;
    table->Reposition();
    EXPECT_EQ(At(a), Vector3(0, 0, 0));
    EXPECT_EQ(At(hidden), Vector3(0, -10, 0));
    // a and the 500-high cell fill 510, and b's centre lies 15 further down.
    EXPECT_EQ(At(b).y, -(510 + 15));
    DestroyImmediate(root);
}

TEST(UITableTest, ReadFromATemplate) {
    auto tmpl = Template::Parse(
        R"({"name":"T","components":[{"type":"UITable","columns":3,"padding":[4,5],"hideInactive":false}]})",
        "table.prefab");
    SceneObject* o = tmpl->Instantiate();
    auto* table = o->GetComponent<UITable>();
    // Stops the test here on null, as the checks below dereference the pointer.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columns, 3);
    EXPECT_EQ(table->padding, Vector2(4, 5));
    EXPECT_FALSE(table->hideInactive);
    DestroyImmediate(o);
}

}  // namespace
