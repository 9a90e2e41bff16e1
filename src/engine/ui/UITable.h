#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

// Lays the children of its object out as a table: in child order, left to
// right and top to bottom, `columns` to a row (0: one column, a child per
// row). A child's size is its own widget's; a column is as wide as its
// widest child, a row as high as its highest, with `padding` around each
// cell. Cells are placed by their top-left corners from the table's origin
// downwards. Inactive children take no cell when `hideInactive` is set.
// Template type name "UITable".
class UITable : public Behaviour {
public:
    int columns = 0;
    Vector2 padding{0, 0};
    bool hideInactive = true;
    // Lays the table out again on its next Update (as after adding rows).
    bool repositionNow = false;

    // Places the children now.
    void Reposition();

    static void RegisterType();

protected:
    void Start() override { Reposition(); }
    void Update() override;
};

}  // namespace engine
