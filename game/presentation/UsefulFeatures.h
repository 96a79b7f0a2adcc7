/*
 * Offers static helpers that need no instance; the only state they share is the three kept screen
 * metrics. Those are filled on demand by their accessors, so callers should go through the
 * accessors rather than read the fields, which may still be unset.
 */
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Texture2D;
}  // namespace engine

namespace game {

// Screen metrics kept from their first use, picture decoding, and small random and geometry helpers.
class UsefulFeatures {
public:
    // Zero until a main camera exists at a call of CameraSize; later changes of the camera do not
    // show here.
    static inline engine::Vector2 cameraSize{};
    static inline engine::Rect _safeAres{};
    static inline engine::ScreenOrientation _screenOrientation = engine::ScreenOrientation::AutoRotation;

    static engine::Vector2 CameraSize();
    static engine::Rect SafeAres();
    static engine::ScreenOrientation ScreenOrientation();
    static engine::Vector2 GetCameraSize(const engine::Camera* cam);

    static float GetAngle(engine::Vector3 _from, engine::Vector3 _to);
    static bool GenerateRndBool();
    static int GetSign();
    // The upper bound `to` is exclusive. A range with fewer than two values returns `from`, even
    // when that equals prevVal.
    static int GenerateRndId(int from, int to, int prevVal);
    static std::vector<int> GenerateRandomList(int from, int to, int count);
    static std::vector<engine::GameObject*> GetChildrenListObject(engine::GameObject* _parent);
    static std::int32_t GetCurrentTimeInSeccond();
    static engine::Vector3 ConvertCameraPosition(engine::Vector3 pos, const engine::Camera* _from, const engine::Camera* _to);

    static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& itemPath, const std::string& itemFileName);
    static std::shared_ptr<engine::Texture2D> CreateTexture2D(const std::vector<std::uint8_t>& bytes, const std::string& itemFileName = "");
    // The path and file name are joined as they are, so itemPath must bring its own trailing
    // slash. Null when no bytes were loaded.
    static std::shared_ptr<engine::Texture2D> LoadTexture2D(const std::string& itemPath, const std::string& itemFileName);

    // Forgets the kept metrics (a new run with another screen, in tests).
    static void ResetKeptValues();
};

}  // namespace game
