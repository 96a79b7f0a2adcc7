/*
 * Checks how a shake moves a transform about its rest angle or scale, and how playing, pausing,
 * stopping and settling follow one another. Most tests step a headless runner and let the tween
 * library drive the shake, while the offset cases call the update operation directly with chosen
 * values. The start and completion hooks feed counters, which tell a shake that completed from one
 * that was merely stopped. With the sine curve the expected angle is the rest angle plus the
 * amplitude times the sine of the progress, a full turn being one cycle.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/presentation/Shake_Rotation.h"
#include "game/presentation/Shake_Scale.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

using namespace game;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Frames of 1/8 s: a one-second cycle takes 8 frames and the tween values are exact eighths.
class ShakeTest : public ::testing::Test {
protected:
    engine::HeadlessRunner runner{320, 180, 0.125};
    int starts = 0;
    int completes = 0;

    // The rest angle is set before the shake is added and played. Time, curve and loop type keep
    // their defaults: one second, sine and endless looping.
    Shake_Rotation* Rotation(float restAngle, float amplitude) {
        engine::GameObject* go = engine::GameObject::Create("tilting");
        go->transform()->SetLocalRotationZ(restAngle);
        return go->AddComponent<Shake_Rotation>([&](Shake_Rotation& s) {
            s._amplitude = amplitude;
            s.OnShake_Start = [this] { ++starts; };
            s.OnShake_Complete = [this] { ++completes; };
        });
    }
    // Reads the transform the shake drives, which need not be that of its own object.
    static float Angle(const Shake_Main* s) { return s->_transform->localRotationZ(); }
    // Tweens are counted on the shake's own object.
    static int Tweens(const Shake_Main* s) { return engine::Tween::Count(s->gameObject()); }
};

TEST_F(ShakeTest, ARotationShakeFollowsTheSineOfItsCycleAndLoopsWithoutEnding) {
    Shake_Rotation* shake = Rotation(30.0f, 12.0f);
    shake->Play();
    EXPECT_EQ(shake->ShakeState(), Shake_Main::SHAKE_STATE::play);
    // Twenty frames cross the cycle end twice, at frames 8 and 16, so a start or completion
    // reported per cycle would show in the counters.
    for (int frame = 1; frame <= 20; ++frame) {
        runner.Step();
        // Progress within the cycle: frame 10 gives 2/8, the peak of the sine, and so 42 degrees.
        const float t = static_cast<float>(frame % 8) / 8.0f;
        EXPECT_NEAR(Angle(shake), 30.0f + 12.0f * std::sin(2.0f * kPi * t), 1e-3f) << "frame " << frame;
    }
    EXPECT_EQ(starts, 1) << "the tween library starts every cycle; the shake starts once";
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(shake->ShakeState(), Shake_Main::SHAKE_STATE::play);
}

TEST_F(ShakeTest, AScaleShakeSqueezesXWhileItStretchesY) {
    engine::GameObject* go = engine::GameObject::Create("squeezing");
    go->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    // The amplitude is added to the scale, not multiplied by it: from 2 it gives 1.9 and 2.1,
    // where a factor would give 1.8 and 2.2.
    auto* shake = go->AddComponent<Shake_Scale>([](Shake_Scale& s) { s._amplitude = 0.1f; });
    shake->Play();
    runner.Step(2);  // a quarter cycle: the full amplitude
    EXPECT_NEAR(go->transform()->localScale().x, 1.9f, 1e-5f);
    EXPECT_NEAR(go->transform()->localScale().y, 2.1f, 1e-5f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().z, 1.0f);
}

TEST_F(ShakeTest, AOneCycleShakeCompletesOnceAtItsEnd) {
    Shake_Rotation* shake = Rotation(0.0f, 5.0f);
    // Without looping the cycle ends at frame 8, so seven frames must leave it incomplete.
    shake->_loopType = engine::LoopType::none;
    shake->Play();
    runner.Step(7);
    EXPECT_EQ(completes, 0);
    runner.Step();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(shake->ShakeState(), Shake_Main::SHAKE_STATE::stop);
    // More than another whole cycle, to show that it neither restarts nor completes again.
    runner.Step(10);
    EXPECT_EQ(completes, 1);
}

// The update operation fed tween values by hand: progress, curve, amplitude factor and damping.
struct OffsetCase {
    std::string name;
    // Runs before Init and before the first value is fed.
    std::function<void(Shake_Main&)> configure;
    // Progress grows by the steps between these values, scaled by the time scale. A value below
    // the one before it counts as a new cycle, so 0.5 followed by 0.1 is a step of 1 - 0.5 + 0.1 =
    // 0.6.
    std::vector<float> values;
    float offset;    // expected angle minus the rest angle after the last value
    float progress;  // expected progress after the last value
};

// Found by GoogleTest through the argument type, so a failure shows the case name instead of raw
// bytes.
void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

class ShakeOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(ShakeOffsetTest, OffsetForTheTweenValues) {
    engine::HeadlessRunner runner;
    engine::GameObject* go = engine::GameObject::Create("tilting");
    go->transform()->SetLocalRotationZ(30.0f);
    auto* shake = go->AddComponent<Shake_Rotation>([](Shake_Rotation& s) { s._amplitude = 10.0f; });
    GetParam().configure(*shake);
    // Play is not called, so no tween adds values between those fed below.
    shake->Init();
    for (float t : GetParam().values) shake->OnRotation_Update(t);
    EXPECT_NEAR(go->transform()->localRotationZ() - 30.0f, GetParam().offset, 1e-3f);
    EXPECT_NEAR(shake->_shakeProgress, GetParam().progress, 1e-5f);
}

// The amplitude is 10 throughout. Damping multiplies the sine by (1 + cos(pi t)) / 2, which at
// 0.25 is about 0.854 and leaves 8.54. The time shift is added in radians: 0.25 gives 10
// sin(0.25), about 2.47, while a quarter of a cycle would give the full 10. Progress wraps only
// above 1, so a value of exactly 1 stays.
const OffsetCase kOffsetCases[] = {
    {"SineAtAQuarter", [](Shake_Main&) {}, {0.25f}, 10.0f, 0.25f},
    {"AmplitudeFactor", [](Shake_Main& s) { s.SetAmplitudeKoreff(0.5f); }, {0.25f}, 5.0f, 0.25f},
    {"LinearIsTheAmplitudeAlone",
     [](Shake_Main& s) {
         // Neither the factor 0.5 nor the progress 0.6 changes the linear offset, which stays at
         // 10.
         s._curveType = Shake_Main::CURVE_TYPE::linear;
         s.SetAmplitudeKoreff(0.5f);
     },
     {0.6f}, 10.0f, 0.6f},
    {"DampingFadesWithTheTweenValue", [](Shake_Main& s) { s._usingDamping = true; }, {0.25f}, 10.0f * (1.0f + std::cos(kPi / 4.0f)) / 2.0f, 0.25f},
    {"TimeShiftMovesThePhase", [](Shake_Main& s) { s._timeShift = 0.25f; }, {0.0f}, 10.0f * std::sin(0.25f), 0.0f},
    // 0.25 and 0.5 at double speed reach 1; the fall to 0.1 starts a new cycle: 0.6 more at double speed.
    {"FasterProgressWrapsAtTheCycleEnd", [](Shake_Main& s) { s._timeScale = 2.0f; }, {0.25f, 0.5f, 0.1f}, 10.0f * std::sin(2.0f * kPi * 0.2f), 0.2f},
    {"ProgressOfExactlyOneIsKept", [](Shake_Main&) {}, {0.5f, 1.0f}, 10.0f * std::sin(2.0f * kPi), 1.0f},
};

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Shake, ShakeOffsetTest, ::testing::ValuesIn(kOffsetCases), [](const auto& info) { return info.param.name; });

TEST_F(ShakeTest, ParametersAreSetByNameInAnyCase) {
    Shake_Rotation* shake = Rotation(0.0f, 1.0f);
    testing_support::LogCapture log;
    // Names and values alternate. The whole number 1 is accepted for the time shift, which is a
    // float.
    shake->SetParams({"TIME", 2.5f, "timeShift", 1, "TimeScale", 3.0f, "curveType", Shake_Main::CURVE_TYPE::linear, "loopType",
                      engine::LoopType::pingPong, "usingDamping", true, "Amplitude", 12.0f, "koeffValue", engine::Vector3{1.0f, 2.0f, 3.0f},
                      "unknown", 5.0f});
    EXPECT_FLOAT_EQ(shake->_time, 2.5f);
    EXPECT_FLOAT_EQ(shake->_timeShift, 1.0f);
    EXPECT_FLOAT_EQ(shake->_timeScale, 3.0f);
    EXPECT_EQ(shake->_curveType, Shake_Main::CURVE_TYPE::linear);
    EXPECT_EQ(shake->_loopType, engine::LoopType::pingPong);
    EXPECT_TRUE(shake->_usingDamping);
    EXPECT_FLOAT_EQ(shake->_amplitude, 12.0f);
    EXPECT_EQ(shake->_koeffValue, (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(log.Warnings().empty()) << "an unknown name is skipped quietly";

    // The bad value at the end costs only its own pair; the two before it are applied.
    shake->SetParams({"curvetype", 0, "looptype", 0, "time", true});
    EXPECT_EQ(shake->_curveType, Shake_Main::CURVE_TYPE::sin) << "enumerations also come as their numbers";
    EXPECT_EQ(shake->_loopType, engine::LoopType::none);
    EXPECT_FLOAT_EQ(shake->_time, 2.5f) << "a value of the wrong type is skipped";
    EXPECT_EQ(log.CountContaining("'time' has the wrong type"), 1);
}

TEST_F(ShakeTest, AnOddListOfParametersChangesNothing) {
    Shake_Rotation* shake = Rotation(0.0f, 1.0f);
    testing_support::LogCapture log;
    // The list is refused as a whole: even the complete pair for the time is not applied, so it
    // stays at 1.
    shake->Play({"time", 4.0f, "amplitude"});
    EXPECT_EQ(log.CountContaining("Shake Error: Hash requires an even number of arguments!"), 1);
    EXPECT_FLOAT_EQ(shake->_time, 1.0f);
    EXPECT_FLOAT_EQ(shake->_amplitude, 1.0f);
    EXPECT_EQ(shake->ShakeState(), Shake_Main::SHAKE_STATE::play) << "the play itself goes ahead";
}

TEST_F(ShakeTest, StopKeepsThePresentOffset) {
    Shake_Rotation* shake = Rotation(30.0f, 12.0f);
    shake->Play();
    // A quarter cycle, so the angle stands at 30 + 12 = 42 when the shake is stopped.
    runner.Step(2);
    shake->Stop();
    runner.Step(4);
    EXPECT_NEAR(Angle(shake), 42.0f, 1e-3f);
    EXPECT_EQ(shake->ShakeState(), Shake_Main::SHAKE_STATE::stop);
    EXPECT_EQ(Tweens(shake), 0);
    EXPECT_EQ(completes, 0);
}

struct SettleCase {
    std::string name;
    int framesPlayed;     // progress = framesPlayed / 8
    // Zero settles at once, a negative value gives the time to take in seconds, and a positive one
    // the speed in cycles per second.
    float speed;
    // Three eighths of a cycle at 0.75 a second take 0.5 s, which is 4 frames of 1/8 s.
    int framesToSettle;  // 0: settled inside the call
};

void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter interface alone, because TestWithParam would bring in a second Test base
// beside that of ShakeTest.
class ShakeSettleTest : public ShakeTest, public ::testing::WithParamInterface<SettleCase> {};

// Stop(speed) brings the shake to the nearer end of its cycle, where the offset is 0, and completes.
TEST_P(ShakeSettleTest, SettlesAtTheNearerCycleEnd) {
    const SettleCase& c = GetParam();
    Shake_Rotation* shake = Rotation(30.0f, 12.0f);
    shake->Play();
    runner.Step(c.framesPlayed);
    shake->Stop(c.speed);
    EXPECT_EQ(shake->ShakeState(), Shake_Main::SHAKE_STATE::stop);
    if (c.framesToSettle > 0) {
        // One frame short of the end the angle must still be off its rest, or the shake would have
        // jumped there.
        runner.Step(c.framesToSettle - 1);
        EXPECT_EQ(completes, 0) << "still settling";
        EXPECT_GT(std::fabs(Angle(shake) - 30.0f), 0.1f);
        runner.Step();
    } else {
        EXPECT_EQ(Tweens(shake), 0) << "nothing runs after settling at once";
    }
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(Angle(shake), 30.0f, 1e-3f);
    // Further frames must neither complete the shake again nor move it.
    runner.Step(10);
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(Angle(shake), 30.0f, 1e-3f);
}

const SettleCase kSettleCases[] = {
    {"AtOnceBackToTheCycleStart", 3, 0.0f, 0},   // progress 3/8: below one half
    {"AtOnceOnToTheCycleEnd", 5, 0.0f, 0},       // progress 5/8
    {"OverAGivenTime", 5, -0.5f, 4},             // half a second
    {"BackOverAGivenTime", 2, -0.25f, 2},
    {"AtAGivenSpeed", 5, 0.75f, 4},              // 3/8 of a cycle at 0.75 a second
};

INSTANTIATE_TEST_SUITE_P(Shake, ShakeSettleTest, ::testing::ValuesIn(kSettleCases), [](const auto& info) { return info.param.name; });

TEST_F(ShakeTest, StopWithASpeedBeforeTheFirstUpdateOnlyStops) {
    Shake_Rotation* shake = Rotation(30.0f, 12.0f);
    shake->Play();
    // No frame has run yet, so there is no progress to bring to an end and completion is not
    // reported.
    shake->Stop(1.0f);
    runner.Step(10);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens(shake), 0);
    EXPECT_FLOAT_EQ(Angle(shake), 30.0f);
}

TEST_F(ShakeTest, APausedShakeGoesOnAroundTheSameRestAngle) {
    Shake_Rotation* shake = Rotation(30.0f, 12.0f);
    shake->Play();
    runner.Step(2);
    shake->Pause();
    EXPECT_EQ(shake->ShakeState(), Shake_Main::SHAKE_STATE::pause);
    runner.Step(3);
    EXPECT_NEAR(Angle(shake), 42.0f, 1e-3f) << "paused at the full amplitude";
    // Resumes at progress 2/8, so the next frame is 3/8, about 38.5 degrees. Had the paused 42
    // been taken as the new rest angle, the result would be higher; a fresh cycle would also count
    // a second start.
    shake->Play();
    runner.Step();
    EXPECT_NEAR(Angle(shake), 30.0f + 12.0f * std::sin(2.0f * kPi * 0.375f), 1e-3f);
    EXPECT_EQ(starts, 1);
}

// A pause with no cycle to resume must not leave a shake that says it plays and never moves.
TEST_F(ShakeTest, PlayAfterAPauseOfAStoppedShakeStartsACycle) {
    Shake_Rotation* shake = Rotation(30.0f, 12.0f);
    shake->Pause();
    shake->Play();
    runner.Step(2);
    EXPECT_NEAR(Angle(shake), 42.0f, 1e-3f);
}

// Playing again while a Stop(speed) still settles: the settling is dropped, so it neither drives the
// angle nor ends the new cycle.
TEST_F(ShakeTest, PlayWhileSettlingRunsOnlyTheNewCycle) {
    Shake_Rotation* shake = Rotation(30.0f, 12.0f);
    shake->Play();
    runner.Step(5);
    // Settling over 1 s takes 8 frames, so after two it is still under way.
    shake->Stop(-1.0f);
    runner.Step(2);
    const float rest = Angle(shake);
    // The new cycle takes the angle it finds as its rest, and two frames later stands a full
    // amplitude above it.
    shake->Play();
    EXPECT_EQ(Tweens(shake), 1);
    runner.Step(2);
    EXPECT_NEAR(Angle(shake), rest + 12.0f, 1e-3f);
    // Goes well past the 6 frames the settling had left, so a completion from it would be counted.
    runner.Step(12);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(shake->ShakeState(), Shake_Main::SHAKE_STATE::play);
}

TEST_F(ShakeTest, AShakeSetToPlayFromTheStartPlaysOnItsFirstFrame) {
    engine::GameObject* go = engine::GameObject::Create("tilting");
    auto* shake = go->AddComponent<Shake_Rotation>([](Shake_Rotation& s) {
        s._isPlayFromAwake = true;
        s._amplitude = 4.0f;
    });
    // Adding the component does not start it yet.
    EXPECT_EQ(shake->ShakeState(), Shake_Main::SHAKE_STATE::stop);
    runner.Step(3);  // started in the first frame, moved from the second on
    EXPECT_EQ(shake->ShakeState(), Shake_Main::SHAKE_STATE::play);
    EXPECT_NEAR(go->transform()->localRotationZ(), 4.0f, 1e-3f);
}

TEST_F(ShakeTest, AShakeOfAnotherTransformMovesThatOne) {
    engine::GameObject* part = engine::GameObject::Create("part");
    engine::GameObject* driver = engine::GameObject::Create("driver");
    auto* shake = driver->AddComponent<Shake_Rotation>([&](Shake_Rotation& s) {
        // Set while the component is being configured. Shakes that leave it unset drive their own
        // object's transform.
        s._transform = part->transform();
        s._amplitude = 6.0f;
    });
    shake->Play();
    runner.Step(2);
    EXPECT_NEAR(part->transform()->localRotationZ(), 6.0f, 1e-3f);
    EXPECT_FLOAT_EQ(driver->transform()->localRotationZ(), 0.0f);
    engine::Object::Destroy(driver);
    runner.Step();  // gone at the end of this frame
    // Read only after the step, since the shake may still move the part in the frame that removes
    // it.
    const float left = part->transform()->localRotationZ();
    runner.Step(3);
    EXPECT_FLOAT_EQ(part->transform()->localRotationZ(), left) << "its tween ends with it";
}

}  // namespace
