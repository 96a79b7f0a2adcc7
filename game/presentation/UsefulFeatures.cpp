/*
 * Answers questions about the screen and camera, draws random values and loads textures, all
 * through static functions. The camera size, safe area and orientation are computed once and then
 * served from static members, where a zero value or AutoRotation means not computed yet; the
 * orientation is derived from the camera size. Textures go from LoadBytes, which builds the
 * resource path, to CreateTexture2D.
 */
#include "game/presentation/UsefulFeatures.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace game {

engine::Vector2 UsefulFeatures::CameraSize() {
    if (cameraSize == engine::Vector2{}) {
        // Nothing is kept before a main camera exists, so an early caller cannot freeze a zero size.
        if (const engine::Camera* cam = engine::Camera::main()) {
            // The orthographic size is half the view height: size 5 with aspect 1.5 gives a view
            // of 15 by 10.
            const float h = 2.0f * cam->orthographicSize();
            cameraSize = {cam->aspect() * h, h};
        }
    }
    return cameraSize;
}

engine::Rect UsefulFeatures::SafeAres() {
    if (_safeAres == engine::Rect{}) {
        const engine::Rect area = engine::Screen::safeArea();
        // Converts pixels to units in which the screen is 2 high: on a screen 1000 pixels high, a
        // safe height of 900 becomes 1.8.
        const float k = 2.0f / static_cast<float>(engine::Screen::height());
        _safeAres = {area.x * k, area.y * k, area.width * k, area.height * k};
    }
    return _safeAres;
}

engine::ScreenOrientation UsefulFeatures::ScreenOrientation() {
    if (_screenOrientation == engine::ScreenOrientation::AutoRotation) {
        const engine::Vector2 size = CameraSize();
        // Without a camera view yet the screen's own shape answers, and nothing is kept: the first view
        // decides for the run.
        if (size == engine::Vector2{}) return engine::Screen::orientation();
        // A square view counts as portrait.
        _screenOrientation = size.x > size.y ? engine::ScreenOrientation::LandscapeLeft : engine::ScreenOrientation::Portrait;
    }
    return _screenOrientation;
}

engine::Vector2 UsefulFeatures::GetCameraSize(const engine::Camera* cam) {
    if (cam == nullptr) return {};
    const float h = 2.0f * cam->orthographicSize();
    // The width stops growing at aspect 1.8: size 5 with aspect 2 gives 18 by 10, not 20 by 10.
    // Nothing is kept, so each call reflects the camera as it is.
    return {std::min(cam->aspect(), 1.8f) * h, h};
}

float UsefulFeatures::GetAngle(engine::Vector3 _from, engine::Vector3 _to) {
    const engine::Vector3 d = _to - _from;
    // Angle of the turn from straight up to d, counter-clockwise, as a z angle in [0, 360).
    const float degrees = std::atan2(-d.x, d.y) * 180.0f / std::numbers::pi_v<float>;
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

bool UsefulFeatures::GenerateRndBool() { return engine::Random::Range(0, 100) > 50; }

int UsefulFeatures::GetSign() { return engine::Random::Range(0, 100) <= 50 ? 1 : -1; }

int UsefulFeatures::GenerateRndId(int from, int to, int prevVal) {
    // A range of fewer than two values cannot avoid prevVal; drawing again would never end.
    if (to - from < 2) return from;
    int value = engine::Random::Range(from, to);
    while (value == prevVal) value = engine::Random::Range(from, to);
    return value;
}

// Returns distinct values in the order drawn, drawing again on a repeat. From 0 to 3 with count 5,
// the clamp leaves 3 and the result is some order of 0, 1, 2.
std::vector<int> UsefulFeatures::GenerateRandomList(int from, int to, int count) {
    count = std::clamp(count, 0, std::max(to - from, 0));  // more than the range holds would never finish
    std::vector<int> drawn;
    while (static_cast<int>(drawn.size()) < count) {
        const int value = engine::Random::Range(from, to);
        if (std::find(drawn.begin(), drawn.end(), value) == drawn.end()) drawn.push_back(value);
    }
    return drawn;
}

std::vector<engine::GameObject*> UsefulFeatures::GetChildrenListObject(engine::GameObject* _parent) {
    std::vector<engine::GameObject*> found;
    if (_parent == nullptr) return found;
    std::vector<engine::Transform*> stack{_parent->transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        for (int i = t->childCount() - 1; i >= 0; --i) {
            engine::Transform* child = t->GetChild(i);
            // Skipping here also leaves out the whole subtree, because an inactive child is not
            // pushed. The parent itself is not in the result, and siblings are listed last to
            // first.
            if (!child->gameObject()->activeInHierarchy()) continue;
            found.push_back(child->gameObject());
            stack.push_back(child);
        }
    }
    return found;
}

std::int32_t UsefulFeatures::GetCurrentTimeInSeccond() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

engine::Vector3 UsefulFeatures::ConvertCameraPosition(engine::Vector3 pos, const engine::Camera* _from, const engine::Camera* _to) {
    if (_from == nullptr || _to == nullptr) return pos;
    // Goes through screen space, so the result is the point that the second camera shows at the
    // same place on the screen.
    const engine::Vector3 screen = _from->WorldToScreenPoint(pos);
    return _to->ScreenToWorldPoint(screen);
}

std::optional<std::vector<std::uint8_t>> UsefulFeatures::LoadBytes(const std::string& itemPath, const std::string& itemFileName) {
    std::string path = itemPath + itemFileName;
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // Drops the extension, but only a dot after the last slash counts: "a/b.png" becomes "a/b",
    // while "a.1/b" stays whole.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    return engine::Resources::LoadBytes(path);
}

std::shared_ptr<engine::Texture2D> UsefulFeatures::CreateTexture2D(const std::vector<std::uint8_t>& bytes, const std::string& itemFileName) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->SetWrapMode(engine::Texture2D::WrapMode::Clamp);
    texture->SetName(itemFileName);
    texture->LoadImage(bytes);
    return texture;
}

std::shared_ptr<engine::Texture2D> UsefulFeatures::LoadTexture2D(const std::string& itemPath, const std::string& itemFileName) {
    auto bytes = LoadBytes(itemPath, itemFileName);
    if (!bytes) return nullptr;
    return CreateTexture2D(*bytes, itemFileName);
}

void UsefulFeatures::ResetKeptValues() {
    // The three go back to their unset marks together, since an orientation kept from the old
    // camera size would no longer match.
    cameraSize = {};
    _safeAres = {};
    _screenOrientation = engine::ScreenOrientation::AutoRotation;
}

}  // namespace game
