/*
 * Checks a camera's conversions between screen, viewport and world against figures worked out by
 * hand. The fixture puts it at (2, 1, -10) on a 1280 x 720 screen with an orthographic size of 1,
 * so the view is 2 units high and 32/9 wide, and a depth of 10 lands on z = 0. The second test
 * halves the view's width and turns the camera.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
protected:
    HeadlessRunner runner{1280, 720};
    Camera* cam = nullptr;
    void SetUp() override {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({2, 1, -10});
        cam = go->AddComponent<Camera>([](Camera& c) { c.SetOrthographicSize(1.0f); });
    }
};

TEST_F(CameraTest, ScreenViewportWorldConversionsAgree) {
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_NEAR(cam->aspect(), 16.0f / 9.0f, 1e-5f);
    ExpectNear(cam->ScreenToWorldPoint({640, 360, 10}), {2, 1, 0});
    // The bottom-left corner lies half a view from the centre: x = 2 - 16/9 and y = 1 - 1 = 0.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {2 - 16.0f / 9.0f, 0, 0});
    ExpectNear(cam->WorldToScreenPoint({2 + 16.0f / 9.0f, 2, 0}), {1280, 720, 10});
    ExpectNear(cam->WorldToViewportPoint({2, 1, 0}), {0.5f, 0.5f, 10});
    ExpectNear(cam->ViewportToWorldPoint({1, 0, 10}), {2 + 16.0f / 9.0f, 0, 0});
    const Ray ray = cam->ScreenPointToRay({1280, 720, 0});
    EXPECT_NEAR(ray.origin.x, 2 + 16.0f / 9.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ray.direction.z, 1.0f);
}

TEST_F(CameraTest, ViewportRectAndRotationAreHonoured) {
    cam->SetRect({0.5f, 0.0f, 0.5f, 1.0f});  // right half of the screen
    // The view is now 640 x 720 pixels, so its half width is 8/9 of a unit and its middle column
    // 640 + 320 = 960.
    EXPECT_NEAR(cam->aspect(), 640.0f / 720.0f, 1e-5f);
    ExpectNear(cam->ScreenToWorldPoint({960, 360, 10}), {2, 1, 0});
    cam->transform()->SetLocalRotationZ(90);
    const Vector3 w = cam->ViewportToWorldPoint({1, 0.5f, 10});
    // After a quarter turn the view's right edge points up, so the 8/9 is added to y while x stays
    // 2.
    ExpectNear(w, {2, 1 + 640.0f / 720.0f, 0});
    ExpectNear(cam->WorldToViewportPoint(w), {1, 0.5f, 10});
}

}  // namespace
