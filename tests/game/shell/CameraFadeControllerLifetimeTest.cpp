#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/shell/CameraFadeController.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// The fade's tween runs on the controller's object, which may outlive the controller: a fade whose
// controller goes half-way leaves the cover as it was and calls nobody (AddressSanitizer would catch a
// call into the freed controller).
TEST(CameraFadeControllerLifetime, ControllerRemovedMidFadeIsNeverCalledAgain) {
    engine::HeadlessRunner runner{320, 180, 0.1};
    engine::GameObject* go = engine::GameObject::Create("fade");
    auto* cover = go->AddComponent<engine::SpriteRenderer>();
    auto* fade = go->AddComponent<CameraFadeController>([&](CameraFadeController& f) { f.selfSprite = cover; });
    fade->CameraFadeOut();
    runner.Step(3);
    engine::Object::Destroy(fade);
    runner.Step(1);  // the controller goes at the end of this frame
    const float alphaWhenGone = cover->color().a;
    ASSERT_GT(alphaWhenGone, 0.0f);
    ASSERT_LT(alphaWhenGone, 1.0f);
    runner.Step(20);
    EXPECT_FLOAT_EQ(cover->color().a, alphaWhenGone);
    EXPECT_TRUE(cover->enabled());
}

}  // namespace
