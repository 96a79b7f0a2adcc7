#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "sdk/settings/RichText.h"
#include "tests/sdk/settings/PanelRig.h"

#include <string>

using namespace tavik::setting;

namespace {

using PanelLayoutTest = testing_support::PanelRig;

// The smaller side, in screen pixels, of every button a view shows now.
void ExpectButtonsAtLeast(const engine::GameObject* view, float pixels, const std::string& shape) {
    const engine::Camera* camera = engine::Camera::main();
    int checked = 0;
    for (const Button* b : view->GetComponentsInChildren<Button>()) {
        const auto* collider = b->gameObject()->GetComponent<engine::Collider2D>();
        if (collider == nullptr || !collider->IsInWorld() || b->_eButtonType() == EButtonType::ScrollMoving ||
            b->_eButtonType() == EButtonType::ToLinkPolicyAndTerms)
            continue;
        const engine::Bounds box = collider->bounds();
        const engine::Vector3 lo = camera->WorldToScreenPoint(box.min());
        const engine::Vector3 hi = camera->WorldToScreenPoint(box.max());
        EXPECT_GE(std::min(hi.x - lo.x, hi.y - lo.y), pixels) << shape << ": " << view->name() << "/" << b->gameObject()->name();
        ++checked;
    }
    EXPECT_GT(checked, 0) << shape << ": " << view->name();
}

// On a 1080-pixel-high screen every button is at least 120 pixels across: all views on a wide screen; on
// a tall one the main view and the gate (the language list follows the tall-screen rule that shrinks it
// to 0.8 of the width, and its rows then are smaller).
TEST_F(PanelLayoutTest, ButtonsAreAtLeast120PixelsOnA1080PixelHighScreen) {
    struct Shape { const char* name; int width; bool wide; };
    for (const Shape shape : {Shape{"16:9", 1920, true}, Shape{"3:4", 810, false}}) {
        OpenToGate(shape.width, 1080);
        ExpectButtonsAtLeast(Gate()->gameObject(), 120.0f, shape.name);
        Tap(Answer(true));
        ASSERT_TRUE(runner->StepUntil([] { return Main()->IsActive(); }, 120));
        ExpectButtonsAtLeast(Main()->gameObject(), 120.0f, shape.name);
        if (!shape.wide) continue;
        Tap(EButtonType::Language);
        ASSERT_TRUE(runner->StepUntil([] { return Up(Language()); }, 120));
        ExpectButtonsAtLeast(Language()->gameObject(), 120.0f, shape.name);
        Tap(Language()->mh_objButExit.get());
        ASSERT_TRUE(runner->StepUntil([] { return Main()->IsActive(); }, 120));
        Tap(EButtonType::Privacy);
        ASSERT_TRUE(runner->StepUntil([] { return Up(Policy()); }, 120));
        ExpectButtonsAtLeast(Policy()->gameObject(), 120.0f, shape.name);
    }
}

// On a tall screen the bodies shrink to 0.8 of the view width; the policy text takes 0.8 of the width,
// shifted left to leave room for the exit.
TEST_F(PanelLayoutTest, TallScreensShrinkTheBodiesToTheViewWidth) {
    OpenToGate(810, 1080);
    const float width = 2.0f * 810.0f / 1080.0f;
    EXPECT_NEAR(Main()->mh_transBodyF->localScale().x * Main()->m_widthBodyF, 0.8f * width, 1e-4f);
    EXPECT_NEAR(Gate()->mh_transBodyF->localScale().x * Gate()->m_widthBodyF, 0.8f * width, 1e-4f);
    EXPECT_NEAR(Language()->mh_transBodyF->localScale().x * Language()->m_widthBodyF, 0.8f * width, 1e-4f);
    EXPECT_FLOAT_EQ(Main()->mh_transButExitParent->localScale().x, 0.64f);
    EXPECT_NEAR(Policy()->mh_textScroll->width(), 0.8f * width, 1e-3f);
    EXPECT_NEAR(Policy()->mh_textScroll->transform()->localPosition().x, -0.053050395f * width, 1e-4f);

    OpenToGate(1280, 720);
    EXPECT_FLOAT_EQ(Main()->mh_transBodyF->localScale().x, 1.0f) << "wide screens keep the bodies as made";
}

// The rich text wraps inside its width, starts a line for each paragraph, heading and point, and its
// height is what its lines take.
TEST_F(PanelLayoutTest, RichTextWrapsWithinItsWidthAndReportsItsHeight) {
    Open();
    engine::GameObject* go = engine::GameObject::Create("Text");
    auto* text = go->AddComponent<RichText>([](RichText& t) {
        t.m_lineHeight = 0.05f;
        t.m_lineSpacing = 1.5f;
    });
    text->SetWidth(1.0f);
    text->SetText("## Title\nOne two three four five six seven eight nine ten eleven twelve thirteen.\n- a point\n\nEnd.");
    runner->Step();  // the old lines go at the end of the frame
    float lowest = 0.0f;
    int lines = 0;
    for (const engine::TextRenderer* line : go->GetComponentsInChildren<engine::TextRenderer>()) {
        const engine::Bounds b = line->bounds();
        EXPECT_LE(b.size().x, 1.0f + 1e-3f) << line->text();
        EXPECT_GE(b.min().x, -0.5f - 1e-3f) << line->text() << ": left-aligned inside the width";
        EXPECT_NEAR(b.min().x, -0.5f, 0.02f) << line->text();
        EXPECT_NEAR(b.size().x, engine::TextRenderer::Width(line->text(), line->lineHeight()), 1e-3f) << "measured as drawn";
        lowest = std::min(lowest, b.min().y);
        ++lines;
    }
    EXPECT_EQ(lines, text->lineCount());
    EXPECT_GE(lines, 5) << "title, at least two lines of the paragraph, the point, the end";
    EXPECT_NEAR(-lowest, text->preferredHeight(), 0.05f);

    text->SetWidth(3.0f);
    runner->Step();
    EXPECT_LT(text->lineCount(), lines) << "a wider text takes fewer lines";
    EXPECT_EQ(static_cast<int>(go->GetComponentsInChildren<engine::TextRenderer>().size()), text->lineCount());
}

}  // namespace
