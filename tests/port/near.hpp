/*
 * Compares points by straight-line distance, the tolerance itself included; a NaN coordinate
 * fails, as no comparison with it holds.
 */
#pragma once

#include "port/types.hpp"

namespace kx::test {

/// `EXPECT_TRUE(Near(actual, {1, 2, 3}))`
inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace kx::test
