#pragma once

#include "engine/core/Vector2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Sprite;
class Texture2D;
class Transform;

// The asset package: files under "<data>/Resources/" found by path without extension, templates
// registered by name, and package files read by URL. A missing resource gives none and one warning.
class Resources {
public:
    using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

    static std::shared_ptr<Texture2D> LoadTexture(const std::string& path);
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path, float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path);
    // The file for `path` with one of `extensions`, resolved and inside the Resources folder, or ""
    // (no warning: callers decide).
    static std::string FindFile(const std::string& path, const std::vector<std::string>& extensions);

    static void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    static bool HasTemplate(const std::string& name);
    // Builds a copy of the template under `parent` (nullptr: the scene's roots), or none.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);

    // Reads a package file by "file://" URL (the way pictures of the streaming assets are read); only
    // the package's Resources and StreamingAssets folders are reachable (PackageFiles).
    static std::optional<std::vector<std::uint8_t>> ReadUrl(const std::string& url);

    static void ClearCache();

private:
    static std::string Root();
};

}  // namespace engine
