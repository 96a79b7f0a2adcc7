#pragma once

#include "TouchWorld.h"

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/AnimationCurve.h"
#include "game/input/ButtonGeneral.h"
#include "game/input/ButtonGeneral_Animation.h"
#include "game/input/ButtonGeneral_IdleAnimation.h"
#include "game/presentation/ObjectAnimation.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace button_test {

struct ButtonSetup {
    engine::Vector2 at{0.0f, 0.0f};
    game::CLICK_TYPE clickType = game::CLICK_TYPE::up;
    bool press = true;     // with a press animation
    bool idle = false;     // with an idle animation under the press container
    bool showHide = false; // with a show/hide animation: hidden above the screen, shown where it stands
    engine::AnimationCurve touchDownCurve;
};

// The parts of a made button. The button's root holds its collider, touch object, the button and its
// show/hide animation; the press animation scales the child "container", the idle animation the child
// "idle" under it.
struct Button {
    game::ButtonGeneral* button = nullptr;
    game::TouchObject* touch = nullptr;
    game::ButtonGeneral_Animation* press = nullptr;
    game::ButtonGeneral_IdleAnimation* idle = nullptr;
    game::ObjectAnimation* showHide = nullptr;
    engine::Transform* container = nullptr;
    int clicks = 0;
    std::size_t tapSoundsAtClick = 0;  // tap sounds asked for when the click callback ran
};

// A headless scene with the touch controller (TouchWorld), a store of its own, the silent audio backend
// and the sound catalogue; buttons are 0.4 x 0.4 units and pressed by scripted fingers.
class ButtonScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A button of the given kind, `configure` run on it before its Awake, initialised; one without a
    // show/hide animation is registered as its owner would, and watched from the next frame.
    template <typename T = game::ButtonGeneral, typename Configure>
    Button& Make(const ButtonSetup& setup, Configure&& configure);
    Button& Make(const ButtonSetup& setup) {
        return Make(setup, [](game::ButtonGeneral&) {});
    }
    // A finger down on the point in one frame and up in the next.
    void Tap(engine::Vector2 at);
    std::size_t TapSounds() const;
    static float ScaleX(const engine::Transform* t) { return t->localScale().x; }

    testing_support::TempDir dir{"buttons"};
    std::unique_ptr<touch_test::TouchWorld> world;
    std::vector<std::unique_ptr<Button>> buttons;

private:
    Button& Build(game::ButtonGeneral* button, const ButtonSetup& setup);
    engine::GameObject* MakeRoot(const ButtonSetup& setup);
};

template <typename T, typename Configure>
Button& ButtonScene::Make(const ButtonSetup& setup, Configure&& configure) {
    engine::GameObject* root = MakeRoot(setup);
    return Build(root->AddComponent<T>(std::forward<Configure>(configure)), setup);
}

}  // namespace button_test
