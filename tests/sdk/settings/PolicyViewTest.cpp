#include "engine/platform/Application.h"
#include "sdk/ads/common/TavikAdsSettings.h"
#include "sdk/ads/entry/SdkServices.h"
#include "tests/sdk/settings/PanelRig.h"
#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

using namespace tavik::setting;

namespace {

class PolicyViewTest : public testing_support::PanelRig {
protected:
    void TearDown() override {
        tavik::ads::sdk::SdkServices::Destroy();
        PanelRig::TearDown();
    }
    void OpenDocument(EButtonType type) {
        OpenToMain();
        Tap(type);
        ASSERT_TRUE(runner->StepUntil([] { return Up(Policy()); }, 120));
    }
    static float BodyY() { return Policy()->mh_transBody->position().y; }
    static float LinkY() { return Policy()->mh_transScrollLink->position().y; }
    // Puts the finger down on the sheet at `y` and keeps it there.
    void Press(float y) {
        const engine::Vector3 s = ToScreen({0.0f, y, 0.0f});
        runner->script().Down(runner->frame() + 1, 0, {s.x, s.y});
        runner->Step();
    }
    void MoveTo(float y) {
        const engine::Vector3 s = ToScreen({0.0f, y, 0.0f});
        runner->script().Move(runner->frame() + 1, 0, {s.x, s.y});
        runner->Step();
    }
    void Release(float y) {
        const engine::Vector3 s = ToScreen({0.0f, y, 0.0f});
        runner->script().Up(runner->frame() + 1, 0, {s.x, s.y});
        runner->Step();
    }
};

TEST_F(PolicyViewTest, EachDocumentHasItsTextItsLinkLineAndItsAddress) {
    struct Case { EButtonType type; const char* firstWords; const char* link; const char* address; };
    const Case cases[] = {
        {EButtonType::Privacy, "In short", "Privacy policy to link", "https://127.0.0.1/maker/policy"},
        {EButtonType::Terms, "In short", "Terms of use to link", "https://127.0.0.1/maker/terms"},
    };
    tavik::ads::sdk::TavikAdsSettings settings;
    settings.m_urlYourSite = "https://127.0.0.1/maker";
    tavik::ads::sdk::TavikAdsSettings::Create(std::move(settings));
    for (const Case& c : cases) {
        OpenDocument(c.type);
        std::vector<std::string> opened;
        engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
        EXPECT_EQ(Policy()->_eButtonType(), c.type);
        EXPECT_EQ(Policy()->mh_textScroll->text().rfind(std::string("## ") + c.firstWords, 0), 0u) << EButtonTypeName(c.type);
        EXPECT_GT(Policy()->mh_textScroll->preferredHeight(), 2.0f) << "long enough to scroll";
        EXPECT_FLOAT_EQ(Policy()->mh_transScrollLink->localPosition().y, -0.21f - Policy()->mh_textScroll->preferredHeight());
        EXPECT_EQ(Policy()->mh_textScrollLink->text(), c.link);

        // The link is far below: scroll it up into view, then press it.
        Press(0.0f);
        MoveTo(0.8f);
        ASSERT_TRUE(runner->StepUntil([&] { return LinkY() >= -0.56f; }, 60 * 30));
        Release(0.8f);
        Tap(Policy()->mh_transScrollLink->gameObject());
        EXPECT_TRUE(opened.empty()) << "not before the press animation ends";
        Settle();
        EXPECT_EQ(opened, std::vector<std::string>{c.address});
    }
}

// The text moves only once the finger has gone more than 0.021 from where it went down, then at 1.34
// times that distance per second, and never past the top of the text or the link line at -0.55.
TEST_F(PolicyViewTest, TextScrollsPastATapAtTheSpeedOfTheDragWithinItsEnds) {
    OpenDocument(EButtonType::Privacy);
    const float top = BodyY();
    ASSERT_FLOAT_EQ(top, 1.0f);

    Press(0.0f);
    MoveTo(0.02f);
    runner->Step(30);
    EXPECT_FLOAT_EQ(BodyY(), top) << "a tap that moves 0.02 does not scroll";
    EXPECT_FALSE(Policy()->IsScrolling());

    MoveTo(0.5f);
    const float before = BodyY();
    runner->Step(60);  // one second
    EXPECT_NEAR(BodyY() - before, 0.67f, 0.02f) << "0.5 above the start: 0.67 units a second";

    ASSERT_TRUE(runner->StepUntil([&] { return LinkY() >= -0.55f - 1e-4f; }, 60 * 30)) << "the link line comes up";
    runner->Step(30);
    EXPECT_NEAR(LinkY(), -0.55f, 1e-4f) << "and stops there";
    Release(0.5f);

    Press(0.5f);
    MoveTo(-0.5f);  // dragging down: back towards the top, far enough to reach it
    ASSERT_TRUE(runner->StepUntil([&] { return BodyY() <= top + 1e-4f; }, 60 * 30));
    runner->Step(30);
    EXPECT_NEAR(BodyY(), top, 1e-4f) << "never past the top of the text";
    Release(-0.5f);
}

TEST_F(PolicyViewTest, ReopenedDocumentShowsItsTop) {
    OpenDocument(EButtonType::Terms);
    Press(0.0f);
    MoveTo(0.6f);
    runner->Step(60);
    Release(0.6f);
    ASSERT_GT(BodyY(), 1.2f);
    Tap(Policy()->mh_objButExit.get());
    ASSERT_TRUE(runner->StepUntil([] { return !Policy()->gameObject()->activeSelf() && Main()->IsActive(); }, 60));
    Tap(EButtonType::Terms);
    ASSERT_TRUE(runner->StepUntil([] { return Up(Policy()); }, 120));
    EXPECT_FLOAT_EQ(BodyY(), 1.0f);
}

// A missing document leaves the page empty with the link line under the title, and says so once; an
// empty site address opens nothing, also said once.
TEST_F(PolicyViewTest, MissingDocumentAndEmptySiteAddressFallBackQuietly) {
    EmptyDb();
    WriteDb("dbLanguage.json", R"({"Data": ["English=10", "Russian=30"]})");
    testing_support::LogCapture log;
    OpenDocument(EButtonType::Privacy);
    EXPECT_EQ(log.CountContaining("db/Privacy not found"), 1);
    EXPECT_EQ(Policy()->mh_textScroll->lineCount(), 0);
    EXPECT_FLOAT_EQ(Policy()->mh_transScrollLink->localPosition().y, -0.21f);

    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    Tap(Policy()->mh_transScrollLink->gameObject());
    Settle();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.CountContaining("site address is not set"), 1);
}

}  // namespace
