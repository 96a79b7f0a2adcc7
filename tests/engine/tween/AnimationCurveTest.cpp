#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(AnimationCurveTest, ValuesAtKeysBetweenThemAndOutside) {
    // Up from 0 to 2 over one second with slope 0 at both keys, then down to 1 with slope -1 at both.
    const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}, {3.0f, 1.0f, -1.0f, -1.0f}});
    struct Case { float time; float value; };
    const Case cases[] = {
        {-5.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 2.0f}, {3.0f, 1.0f}, {9.0f, 1.0f},  // keys, and held outside
        {0.5f, 1.0f},                                                          // flat ends: the midpoint
        {0.25f, 2.0f * (3.0f * 0.0625f - 2.0f * 0.015625f)},                   // 2 (3s^2 - 2s^3)
        // s = 0.5 over a span of 2: h00 2 + h10 2 0 + h01 1 + h11 2 (-1) = 1 + 0 + 0.5 + 0.25
        {2.0f, 1.75f},
    };
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
}

TEST(AnimationCurveTest, ConstantLinearAndEaseInOutShapes) {
    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 1.0f, 0.7f);
    const AnimationCurve linear = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_FLOAT_EQ(constant.Evaluate(t), 0.7f) << t;
    for (float t : {1.0f, 1.5f, 2.2f, 3.0f}) EXPECT_NEAR(linear.Evaluate(t), 2.0f + 2.0f * (t - 1.0f), 1e-5f) << t;
    EXPECT_FLOAT_EQ(linear.Evaluate(0.0f), 2.0f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.1f), 1.0f - 0.028f, 1e-5f);  // slow to leave: 3s^2 - 2s^3 = 0.028
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    AnimationCurve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.0f);  // no keys
    curve.AddKey({2.0f, 4.0f, 2.0f, 2.0f});
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 4.0f);  // one key: its value everywhere
    EXPECT_EQ(curve.AddKey({0.0f, 0.0f, 2.0f, 2.0f}), 0);
    EXPECT_EQ(curve.AddKey({1.0f, 2.0f, 2.0f, 2.0f}), 1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[2].time, 2.0f);
    for (float t : {0.25f, 0.5f, 1.0f, 1.75f}) EXPECT_NEAR(curve.Evaluate(t), 2.0f * t, 1e-5f) << t;  // on the line
    const AnimationCurve unordered({{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(unordered.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(unordered.Evaluate(1.0f), 1.0f);
}

}  // namespace
