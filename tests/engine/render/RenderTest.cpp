#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::shared_ptr<Texture2D> Solid(int w, int h, Color c) {
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
    t->Apply();
    return t;
}

SpriteRenderer* AddSprite(const std::string& name, Color c, Vector3 pos, int order) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    return go->AddComponent<SpriteRenderer>([&](SpriteRenderer& sr) {
        sr.SetSprite(Sprite::Create(Solid(100, 100, c), Rect(0, 0, 100, 100), {0.5f, 0.5f}, 100.0f));
        sr.SetSortingOrder(order);
    });
}

class RenderTest : public ::testing::Test {
protected:
    HeadlessRunner runner{200, 100};
    void SetUp() override {
        GameObject* go = GameObject::Create("cam");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        go->AddComponent<Camera>([](Camera& c) {
            c.SetOrthographicSize(1.0f);
            c.SetBackgroundColor(Color::black());
        });
    }
};

TEST_F(RenderTest, SortingOrderThenDepthDecideWhatIsOnTop) {
    AddSprite("red", {1, 0, 0}, {0, 0, 0}, 1);
    AddSprite("green", {0, 1, 0}, {0, 0, -5}, 0);   // nearer, but a lower sorting order
    AddSprite("blue", {0, 0, 1}, {1.5f, 0, 5}, 0);  // right side, farther
    AddSprite("white", {1, 1, 1}, {1.5f, 0, 0}, 0); // same order, nearer: drawn over blue
    runner.Step();
    auto shot = runner.Capture();
    EXPECT_EQ(shot->GetPixel(100, 50), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shot->GetPixel(180, 50), (Color{1, 1, 1, 1}));
    EXPECT_EQ(shot->GetPixel(5, 5), Color::black());
}

TEST_F(RenderTest, SpriteTintAndPixelsPerUnitScaleTheQuad) {
    auto* sr = AddSprite("half", {1, 1, 1}, {0, 0, 0}, 0);
    sr->SetColor({0, 0, 1, 1});
    const Bounds b = sr->bounds();
    EXPECT_NEAR(b.size().x, 1.0f, 1e-5f);  // 100 px at 100 px per unit
    runner.Step();
    auto shot = runner.Capture();
    EXPECT_EQ(shot->GetPixel(100, 50), (Color{0, 0, 1, 1}));
    EXPECT_EQ(shot->GetPixel(100, 95), Color::black());  // the quad is 1 of 2 units high
}

TEST(TextureTest, PngRoundTripAndUndecodableBytesKeepThePlaceholder) {
    testing_support::LogCapture log;
    auto t = Solid(3, 2, {1, 0.5f, 0, 1});
    t->SetPixel(0, 0, {0, 0, 1, 1});
    auto png = t->EncodeToPNG();
    Texture2D back(4, 4);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.GetPixel(0, 0), (Color{0, 0, 1, 1}));
    EXPECT_NEAR(back.GetPixel(2, 1).g, 0.5f, 0.01f);

    const std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
    Texture2D placeholder(4, 4);
    EXPECT_FALSE(placeholder.LoadImage(junk));
    EXPECT_EQ(placeholder.width(), 4);
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(Texture2D::FromNativeHandle(placeholder.GetNativeTexturePtr()), &placeholder);
}

TEST(ResourcesTest, MissingResourceGivesNoneAndOneWarning) {
    Application::SetDataPath(CARWASH_ASSET_DIR);
    testing_support::LogCapture log;
    EXPECT_EQ(Resources::LoadSprite("no/such/sprite"), nullptr);
    EXPECT_FALSE(Resources::LoadText("no/such/text"));
    EXPECT_EQ(Resources::Instantiate("no such template"), nullptr);
    EXPECT_FALSE(Resources::LoadText("../../etc/passwd"));
    EXPECT_EQ(log.Warnings().size(), 4u);
}

}  // namespace
