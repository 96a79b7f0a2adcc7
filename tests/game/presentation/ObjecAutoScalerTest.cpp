/*
 * Builds a small scene per screen size and reads back the scale and offsets that ObjecAutoScaler
 * leaves on an object and its ObjectPosition.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/presentation/ObjecAutoScaler.h"
#include "game/presentation/ObjectPosition.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(ObjecAutoScalerTest, ShrinksObjectAndShowOffsetOnlyOnScreensNarrowerThanNineBySixteen) {
    struct Case {
        int w, h;
        float k;
    };
    // The factor runs linearly over width / height, from 1 at 0.5625 to 0.75 at 0.45. For 720 x
    // 1440 that is 0.5, so (0.5625 - 0.5) / 0.1125 = 5/9 and 1 - 0.25 * 5/9 = 0.8611.
    const Case cases[] = {
        {1280, 720, 1.0f},     // landscape
        {720, 1280, 1.0f},     // 9:16
        {720, 1440, 0.8611f},  // 9:18: five ninths of the way to 9:20
        {720, 1600, 0.75f},    // 9:20
        {600, 1600, 0.75f},    // narrower still: no smaller
    };
    for (const Case& c : cases) {
        engine::HeadlessRunner runner(c.w, c.h);
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>([](engine::Camera& camera) { camera.SetOrthographicSize(1.0f); });
        engine::GameObject* go = engine::GameObject::Create("button");
        go->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        auto* position = go->AddComponent<ObjectPosition>([](ObjectPosition& p) {
            p.showOffset = {0.4f, 0.2f};
            p.hideOffset = {0.1f, 0.1f};
        });
        // Added last, with its reference already set, because the values are read straight
        // afterwards without a frame being run.
        go->AddComponent<ObjecAutoScaler>([&](ObjecAutoScaler& s) { s.script_ObjectPosition = position; });

        const std::string name = std::to_string(c.w) + "x" + std::to_string(c.h);
        const engine::Vector3 scale = go->transform()->localScale();
        // The starting scale of 2 tells setting from multiplying: at 0.75 the result is 0.75, not
        // 1.5.
        const float expectedScale = c.k == 1.0f ? 2.0f : c.k;  // unchanged, or set to k on all axes
        EXPECT_NEAR(scale.x, expectedScale, 1e-4f) << name;
        EXPECT_NEAR(scale.y, expectedScale, 1e-4f) << name;
        EXPECT_NEAR(scale.z, expectedScale, 1e-4f) << name;
        EXPECT_NEAR(position->showOffset.x, 0.4f * c.k, 1e-4f) << name;
        EXPECT_NEAR(position->showOffset.y, 0.2f * c.k, 1e-4f) << name;
        EXPECT_EQ(position->hideOffset, (engine::Vector2{0.1f, 0.1f})) << name;
    }
}

}  // namespace
