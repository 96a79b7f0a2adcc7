/*
 * Checks that a finger going down gets the lowest id not in use, keeps it while held and gives it
 * back on lifting or clearing, with -1 as the answer for a finger that has none.
 */
#include "engine/input/internal/FingerIds.h"

#include <gtest/gtest.h>

namespace {

TEST(FingerIds, ANewFingerTakesTheLowestFreeIdFromOne) {
    engine::FingerIds ids;
    EXPECT_EQ(ids.Down(7001), 1);
    EXPECT_EQ(ids.Down(7002), 2);
    EXPECT_EQ(ids.Down(7003), 3);
    EXPECT_EQ(ids.Down(7002), 2) << "a finger keeps its id while it is down";
    ids.Up(7002);
    EXPECT_EQ(ids.Find(7002), -1);
    EXPECT_EQ(ids.Down(7004), 2) << "the freed id is the lowest";
    ids.Up(7001);
    EXPECT_EQ(ids.Down(7005), 1);
    // The holders are now 7005, 7004 and 7003.
    EXPECT_EQ(ids.Down(7006), 4) << "1, 2 and 3 are taken";
    EXPECT_EQ(ids.Find(7003), 3);
}

TEST(FingerIds, UnknownFingersHaveNoIdAndClearingFreesEveryId) {
    engine::FingerIds ids;
    EXPECT_EQ(ids.Find(5), -1);
    ids.Up(5);  // a lift we never saw go down
    ids.Down(5);
    ids.Down(6);
    ids.Clear();
    EXPECT_EQ(ids.Find(5), -1);
    EXPECT_EQ(ids.Down(8), 1);
}

}  // namespace
