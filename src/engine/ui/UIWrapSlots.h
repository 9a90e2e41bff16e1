#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

// The slot arithmetic of wrapping grids: slot i of a grid that grows in
// columns (horizontal: rowCount items a column) or in rows (vertical:
// colCount items a row), from the position of slot 0; the slot nearest a
// position, halves going to the even slot; and the jump that takes an item
// drifting past half the pool's extent to the other side.
struct UIWrapSlots {
    bool horizontal = false;
    std::int32_t itemWidth = 100;
    std::int32_t itemHeight = 100;
    std::int32_t rowCount = 1;
    std::int32_t colCount = 1;
    float originX = 0;
    float originY = 0;

    bool Valid() const { return itemWidth > 0 && itemHeight > 0 && rowCount > 0 && colCount > 0; }

    Vector3 PositionOfIndex(std::int32_t i) const {
        if (horizontal)
            return Vector3(originX + static_cast<float>(itemWidth * (i / rowCount)),
                           originY - static_cast<float>(itemHeight * (i % rowCount)), 0);
        return Vector3(originX + static_cast<float>(itemWidth * (i % colCount)),
                       originY - static_cast<float>(itemHeight * (i / colCount)), 0);
    }

    std::int32_t IndexOfPosition(const Vector3& p) const {
        // nearbyint rounds halves to even in the default rounding mode.
        const auto row =
            static_cast<std::int32_t>(std::nearbyint((p.y - originY) / -static_cast<float>(itemHeight)));
        const auto col =
            static_cast<std::int32_t>(std::nearbyint((p.x - originX) / static_cast<float>(itemWidth)));
        return horizontal ? row + col * rowCount : col + row * colCount;
    }

    // The move along the axis for an item `d` from the centre: forward by
    // twice the extent below -extent, back above +extent, else none.
    static float Jump(float d, float extent) {
        if (d < -extent) return 2 * extent;
        if (d > extent) return -2 * extent;
        return 0;
    }
};

}  // namespace engine
