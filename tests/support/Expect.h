#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace testsupport {

// Each component of a within tol of b's.
inline void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol) << "x";
    EXPECT_NEAR(a.y, b.y, tol) << "y";
    EXPECT_NEAR(a.z, b.z, tol) << "z";
}

}  // namespace testsupport
