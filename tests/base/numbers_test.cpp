/*
 * These tests cover rounding to the even neighbour and the sign-position form of numbers.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

namespace umnikon {
namespace {

TEST(Numbers, RoundHalfEvenGoesToTheEvenNeighbour) {
    const struct {
        double in;
        double out;
    } cases[] = {{12.0, 12}, {9.75, 10}, {8.25, 8}, {12.5, 12}, {13.5, 14},
                 {0.5, 0},   {1.5, 2},   {-0.5, 0}, {-2.5, -2}};
    for (const auto& k : cases) EXPECT_EQ(RoundHalfEven(k.in), k.out) << k.in;
}

TEST(Numbers, SignPositionForms) {
    // Numbers that are not negative get a space in the sign's place. A whole double prints with no
    // fraction, so -3.0 gives "-3".
    EXPECT_EQ(SignPosition(5LL), " 5");
    EXPECT_EQ(SignPosition(0LL), " 0");
    EXPECT_EQ(SignPosition(-1LL), "-1");
    EXPECT_EQ(SignPosition(1.5), " 1.5");
    EXPECT_EQ(SignPosition(-3.0), "-3");
}

}  // namespace
}  // namespace umnikon
