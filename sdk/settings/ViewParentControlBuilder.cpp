/*
 * Builds the parent gate's overlay and connects it to its view. The shared Overlay helper makes
 * the panel and its body; Build then adds the card, the question and the answers to that body and
 * stores in the view the parts that change later. The numbers stay blank here, since the view
 * writes them when it makes a question.
 */
#include "sdk/settings/ViewParentControlBuilder.h"

#include "sdk/settings/SettingsParts.h"
#include "sdk/settings/ViewParentControl.h"

namespace tavik::setting {
namespace {

using P = SettingsParts;

// Layout, world units: the overlay lies in front of the other overlays; its body's origin is the screen's
// centre when the panel is up. The question reads "A × B = ?" above a row of four answers.
constexpr float kRootZ = -3.0f;
constexpr float kBodyY = -1.0f;  // below the panel's top
constexpr float kBodyWidth = 2.2f;
constexpr engine::Vector3 kCard{0.0f, -0.02f, 0.05f};
constexpr engine::Vector2 kCardSize{kBodyWidth, 1.5f};
constexpr float kHeaderY = 0.52f;
constexpr float kHeaderHeight = 0.11f;
constexpr float kHintY = 0.36f;
constexpr float kHintHeight = 0.065f;
constexpr float kQuestionY = 0.08f;
constexpr float kQuestionHeight = 0.22f;
// Columns are 0.31 apart, but the last is 0.33 on, to make room for the slot's plate, which
// reaches from 0.46 to 0.82.
constexpr float kQuestionX[] = {-0.62f, -0.31f, 0.0f, 0.31f, 0.64f};  // A, ×, B, =, the slot
constexpr engine::Vector2 kSlotSize{0.36f, 0.32f};
constexpr float kAnswersY = -0.42f;
// Steps of 0.5 with buttons 0.42 wide leave 0.08 between neighbours. The count has to match
// ViewParentControl::kAnswers, or Init warns.
constexpr float kAnswerX[] = {-0.75f, -0.25f, 0.25f, 0.75f};
constexpr float kAnswerSize = 0.42f;
constexpr float kAnswerTextHeight = 0.17f;
// Measured from the panel, not the body: with the body 1.0 lower, this is 0.76 in the body's
// terms.
constexpr float kExitY = -0.24f;  // below the panel's top

constexpr int kOrder = 300;

// Order + 12 and the small step forward keep the text in front of the slot's plate at + 10.
engine::TextRenderer* QuestionText(engine::Transform* body, int column, const std::string& text) {
    return P::Text(body, text, {kQuestionX[column], kQuestionY, -0.01f}, kQuestionHeight, P::kInk, kOrder + 12);
}

}  // namespace

ViewParentControl* ViewParentControlBuilder::Build() {
    auto* gate = P::Overlay<ViewParentControl>("ViewParentControl", kRootZ, kBodyY, kOrder);
    gate->m_widthBodyF = kBodyWidth;
    engine::Transform* body = gate->mh_transBody.get();

    P::Card(body, kCard, kCardSize, kOrder + 1);
    P::Text(body, "Ask a grown-up", {0.0f, kHeaderY, 0.0f}, kHeaderHeight, P::kInk, kOrder + 10);
    P::Text(body, "Tap the right answer to open the settings", {0.0f, kHintY, 0.0f}, kHintHeight, P::kInkSoft, kOrder + 10);

    // Only the two factors and the slot are stored; the signs between them stay the same for every
    // question.
    gate->m_textChar_A = QuestionText(body, 0, "");
    QuestionText(body, 1, "\u00d7");
    gate->m_textChar_B = QuestionText(body, 2, "");
    QuestionText(body, 3, "=");
    P::Plate(body, "white", {kQuestionX[4], kQuestionY, 0.0f}, kSlotSize, kOrder + 10);
    gate->m_textResult = QuestionText(body, 4, "?");

    for (const float x : kAnswerX) {
        auto* answer = P::MakeButton<ButtonParentControl>("Answer", body, {x, kAnswersY, -0.1f}, EButtonType::Answer,
                                                          {kAnswerSize, kAnswerSize});
        P::AddIconLook(answer->transform(), "yellow", "", "", kOrder + 10, kAnswerSize);
        answer->m_text = P::Text(answer->transform(), "", {0.0f, 0.01f, -0.01f}, kAnswerTextHeight, P::kInk, kOrder + 12);
        gate->ml_butAnswer.emplace_back(answer);
    }

    P::OverlayExit(*gate, true, kExitY, kOrder + 10);
    return gate;
}

}  // namespace tavik::setting
