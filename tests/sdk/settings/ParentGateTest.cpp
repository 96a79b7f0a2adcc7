/*
 * Checks the multiplication question that stands before the settings panel, mainly by comparing
 * what is on screen from frame to frame. Read takes a snapshot of the shown texts, and the tests
 * tap an answer or the exit button, step the run and look at what changed and which view is
 * active. The first test instead asks for new questions directly, without touches.
 */
#include "engine/core/Random.h"
#include "engine/render/TextRenderer.h"
#include "tests/sdk/settings/PanelRig.h"

#include <set>
#include <string>
#include <vector>

using namespace tavik::setting;

namespace {

using ParentGateTest = testing_support::PanelRig;

// What the gate shows: the two factors, the slot and the four answers.
struct GateText {
    std::string a, b, slot;
    std::vector<std::string> answers;
    bool operator==(const GateText&) const = default;
};

// Takes the texts from the screen objects, not the numbers the gate holds, so comparing two
// snapshots shows a change in any of the seven texts.
GateText Read(const ViewParentControl& gate) {
    GateText t{gate.m_textChar_A->text(), gate.m_textChar_B->text(), gate.m_textResult->text(), {}};
    for (const auto& answer : gate.ml_butAnswer) t.answers.push_back(answer->m_text->text());
    return t;
}

TEST_F(ParentGateTest, EveryQuestionHasOneRightAnswerAmongFourDifferentNumbers) {
    OpenToGate();
    ViewParentControl* gate = Gate();
    ASSERT_EQ(gate->ml_butAnswer.size(), 4u);
    std::set<int> factors;
    std::set<std::size_t> rightPlaces;
    // Enough rounds to make a chance failure negligible: if factors are drawn evenly, a given one
    // stays away for all 400 with a chance of (8/9)^400, about 3 in 10^21.
    for (int question = 0; question < 400; ++question) {
        gate->RND();
        const GateText shown = Read(*gate);
        const int a = std::stoi(shown.a);
        const int b = std::stoi(shown.b);
        ASSERT_GE(a, 1);
        ASSERT_LE(a, 9);
        ASSERT_GE(b, 1);
        ASSERT_LE(b, 9);
        factors.insert(a);
        ASSERT_EQ(gate->_result(), a * b);
        EXPECT_EQ(shown.slot, "?");
        std::set<int> numbers;
        int right = 0;
        for (std::size_t i = 0; i < gate->ml_butAnswer.size(); ++i) {
            const int n = gate->ml_butAnswer[i]->_answer();
            EXPECT_EQ(shown.answers[i], std::to_string(n)) << "the button shows its own number";
            numbers.insert(n);
            if (n == a * b) {
                ++right;
                rightPlaces.insert(i);
            } else {
                EXPECT_GE(n, 0);
                EXPECT_LT(n, 100);
            }
        }
        ASSERT_EQ(right, 1) << a << " x " << b;
        // The set drops duplicates, so four entries mean that no two buttons share a number.
        ASSERT_EQ(numbers.size(), 4u) << a << " x " << b;
    }
    EXPECT_EQ(factors.size(), 9u) << "every factor from 1 to 9 comes up";
    EXPECT_EQ(rightPlaces.size(), 4u) << "the right answer lands on any button";
}

// A wrong answer: the slot never shows the chosen number, and the factors and all four answers change in
// one frame, at the end of the press.
TEST_F(ParentGateTest, WrongAnswerNeverShowsTheNumberAndChangesEverythingAtOnce) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        OpenToGate();
        engine::Random::InitState(seed);
        // Taken before the tap, because Tap itself runs a frame and a change in it must still be
        // counted.
        const GateText before = Read(*Gate());
        Tap(Answer(false));
        int changes = 0;
        GateText last = before;
        for (int frame = 0; frame < 60; ++frame) {
            runner->Step();
            const GateText now = Read(*Gate());
            EXPECT_EQ(now.slot, "?") << "frame " << frame;
            if (now == last) continue;
            // Factors changing one frame ahead of the answers would count as two changes, not one.
            ++changes;
            EXPECT_NE(now.answers, last.answers) << "the answers change with the factors";
            last = now;
        }
        EXPECT_EQ(changes, 1) << "seed " << seed;
        EXPECT_TRUE(Up(Gate())) << "the gate stays";
        EXPECT_FALSE(Main()->IsActive());
    }
}

TEST_F(ParentGateTest, RightAnswerStaysInTheSlotWhileTheGateSlidesOutThenTheMainViewTakesTouches) {
    OpenToGate();
    const std::string right = std::to_string(Gate()->_result());
    Tap(Answer(true));
    ASSERT_TRUE(runner->StepUntil([] { return Gate()->IsSliding(); }, 60));
    EXPECT_EQ(Gate()->m_textResult->text(), right);
    EXPECT_FALSE(Main()->IsActive()) << "not while the gate is still over it";
    ASSERT_TRUE(runner->StepUntil([] { return !Gate()->gameObject()->activeSelf(); }, 60));
    EXPECT_TRUE(Main()->IsActive());

    Tap(EButtonType::Privacy);
    Settle(2 * kSettle);
    EXPECT_TRUE(Up(Policy())) << "a main-view button works after the gate";
}

TEST_F(ParentGateTest, ExitFromTheGateReturnsToTheGameWithoutTheMainView) {
    OpenToGate();
    Tap(Gate()->mh_objButExit.get());
    bool mainEverActive = false;
    // The condition also keeps watch: it notes an active main view each time it is asked, since a
    // brief appearance would be gone by the end.
    ASSERT_TRUE(runner->StepUntil([&] {
        if (Main() != nullptr && Main()->IsActive()) mainEverActive = true;
        return s_gameSceneLoads > 0;
    }, 200));
    EXPECT_FALSE(mainEverActive);
    EXPECT_EQ(s_gameSceneLoads, 1);
}

// A second press during the press animation is lost: one question change, not two.
TEST_F(ParentGateTest, SecondPressDuringThePressAnimationIsIgnored) {
    OpenToGate();
    const engine::GameObject* wrong = Answer(false);
    const GateText before = Read(*Gate());
    Tap(wrong);
    // The first touch goes down in frame 1 and up in frame 3; these steps end at frame 5, so the
    // second is a separate touch, down in frame 6.
    runner->Step(4);
    Tap(wrong);
    int changes = 0;
    GateText last = before;
    for (int frame = 0; frame < 80; ++frame) {
        runner->Step();
        const GateText now = Read(*Gate());
        if (!(now == last)) ++changes;
        last = now;
    }
    EXPECT_EQ(changes, 1);
}

}  // namespace
