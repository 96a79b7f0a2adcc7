/*
 * Draws small scenes on a 200 x 100 screen and compares single pixels with the colours expected
 * there. The fixture's camera has an orthographic size of 1, so 2 units fill the height: one unit
 * is 50 pixels and the world origin falls on pixel (100, 50). Sprites come from textures filled in
 * code, so the expected colours are exact. The last test also draws its scene through SDL and
 * holds both pictures to one table.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/internal/SceneRenderer.h"
#include "engine/render/internal/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>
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

// The sprite is 100 texture pixels at 100 per unit with its pivot in the middle, so it covers 1 x
// 1 unit, or 50 x 50 screen pixels, centred on pos.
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
    // x = 1.5 lies at column 100 + 75 = 175, so blue and white both span columns 150 to 200 and
    // only their depth decides this pixel.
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

TEST_F(RenderTest, MirroredAndTurnedSpritesShowTheRightSide) {
    // Left half red, right half green, drawn 1 unit (50 px) square at the centre of the 200 x 100 px screen.
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(1, 0, {0, 1, 0, 1});
    texture->Apply();
    GameObject* go = GameObject::Create("two");
    auto* sr = go->AddComponent<SpriteRenderer>(
        [&](SpriteRenderer& s) { s.SetSprite(Sprite::Create(texture, Rect(0, 0, 2, 1), {0.5f, 0.5f}, 1.0f)); });
    struct Case { bool flip; float turn; int x, y; Color expected; };
    // Rows count from the bottom: a positive turn carries the right half up, so green is expected
    // at row 65 and red at row 35.
    const Case cases[] = {
        {false, 0, 85, 50, {1, 0, 0, 1}},  {false, 0, 115, 50, {0, 1, 0, 1}},  // as drawn
        {true, 0, 85, 50, {0, 1, 0, 1}},   {true, 0, 115, 50, {1, 0, 0, 1}},   // mirrored
        {false, 90, 100, 35, {1, 0, 0, 1}}, {false, 90, 100, 65, {0, 1, 0, 1}}, // a quarter turn left
    };
    // The window's backend drawn through SDL's own software renderer must agree with ours.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        // The inner block ends the backend and the scene renderer before the SDL renderer they
        // draw through is destroyed.
        SdlBackend backend(sdl);
        SceneRenderer window(backend);
        for (const Case& c : cases) {
            sr->SetFlipX(c.flip);
            go->transform()->SetLocalRotationZ(c.turn);
            // Scaling follows the sprite's own axes, so its 2 x 1 units become 1 x 1 whatever the
            // turn.
            go->transform()->SetLocalScale({0.5f, 1.0f, 1.0f});  // 1 x 1 unit on screen
            EXPECT_EQ(runner.Capture()->GetPixel(c.x, c.y), c.expected) << c.flip << " " << c.turn << " " << c.x << "," << c.y;
            window.Render();
            // The surface's rows run from the top, so row 35 from the bottom is 99 - 35 = 64. The
            // pitch is a row's length in bytes, and RGBA32 stores a pixel as four bytes in the
            // order red, green, blue, alpha.
            const auto* px = static_cast<const std::uint8_t*>(surface->pixels) + (99 - c.y) * surface->pitch + c.x * 4;
            EXPECT_EQ(Color::FromBytes(px[0], px[1], px[2]), c.expected) << "window " << c.flip << " " << c.turn;
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace
