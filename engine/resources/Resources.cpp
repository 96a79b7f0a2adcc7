/*
 * Finds resources by trying extensions inside the Resources folder, reads them whole and hands
 * them out as textures, sprites, bytes or text. Sprites are built on LoadTexture and text on
 * LoadBytes, so the warning for a missing file comes from those two. Loaded textures are shared
 * through a cache in the engine context, while templates sit in a static map of builders. URLs
 * bypass the folder search and go to PackageFiles.
 */
#include "engine/resources/Resources.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/net/internal/PackageFiles.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace engine {
namespace {

// Registrations, like the build's scene list: they stay when the engine is reset.
std::map<std::string, Resources::TemplateBuilder>& Templates() {
    // Built at first use, so registering works even from another file's static initialiser.
    static std::map<std::string, Resources::TemplateBuilder> templates;
    return templates;
}

// Weak pointers let a texture die with its last user; the next load then reads the file again.
struct LoadedTextures {
    std::map<std::string, std::weak_ptr<Texture2D>> byPath;
};

std::map<std::string, std::weak_ptr<Texture2D>>& TextureCache() { return EngineContext::Get<LoadedTextures>().byPath; }

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // No value means the file couldn't be opened; an empty file gives an empty vector.
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string Resources::Root() { return Application::dataPath() + "/Resources/"; }

// Resource paths name a file inside the Resources folder; one that resolves outside it (through "..",
// or a link leading out) is not there.
std::string Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) {
    // The first extension that matches wins, so with LoadTexture's list logo.png hides logo.jpg.
    for (const auto& ext : extensions) {
        const auto file = PackageFiles::Confine(Root() + path + ext, Root());
        std::error_code ec;
        // The error code overload makes a failed file query count as no match instead of throwing.
        if (file && std::filesystem::is_regular_file(*file, ec)) return file->string();
    }
    return "";
}

std::shared_ptr<Texture2D> Resources::LoadTexture(const std::string& path) {
    // An unknown path gets an empty entry, which locks to null just like an expired one, so both
    // go on to load.
    if (auto cached = TextureCache()[path].lock()) return cached;
    const std::string file = FindFile(path, {".png", ".jpg", ".jpeg"});
    auto bytes = file.empty() ? std::nullopt : ReadFile(file);
    if (!bytes) {
        Log::Warning("Resource {} not found", path);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(4, 4);
    texture->SetName(path);
    if (!texture->LoadImage(*bytes)) return nullptr;
    // Stored only after decoding succeeded, so a broken image is never handed out from the cache.
    TextureCache()[path] = texture;
    return texture;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path, float pixelsPerUnit, Vector2 pivot) {
    auto texture = LoadTexture(path);
    if (!texture) return nullptr;
    // Each call makes a new sprite over the shared texture, so one picture can be used with
    // different pivots and scales.
    auto sprite = Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())), pivot,
                                 pixelsPerUnit);
    sprite->SetName(path);
    return sprite;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string& path) {
    // The empty extension comes last, so a path that already names its extension is found too.
    const std::string file = FindFile(path, {".bytes", ".txt", ".json", ".xml", ""});
    auto bytes = file.empty() ? std::nullopt : ReadFile(file);
    if (!bytes) Log::Warning("Resource {} not found", path);
    return bytes;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    // The bytes are taken as they are, zero bytes included, with no change of encoding.
    return std::string(bytes->begin(), bytes->end());
}

// Registering a name again replaces its builder.
void Resources::RegisterTemplate(const std::string& name, TemplateBuilder builder) { Templates()[name] = std::move(builder); }

bool Resources::HasTemplate(const std::string& name) { return Templates().contains(name); }

GameObject* Resources::Instantiate(const std::string& name, Transform* parent) {
    auto it = Templates().find(name);
    // Calling an empty std::function would throw, so an empty builder counts as not found.
    if (it == Templates().end() || !it->second) {
        Log::Warning("Template {} not found", name);
        return nullptr;
    }
    return it->second(parent);
}

std::optional<std::vector<std::uint8_t>> Resources::ReadUrl(const std::string& url) {
    PackageFiles::Read read = PackageFiles::ReadUrl(url);
    // The error text is dropped; callers see only that there is no value.
    if (!read.error.empty()) return std::nullopt;
    return std::move(read.bytes);
}

// Textures still in use live on, but loading their path again makes a second copy.
void Resources::ClearCache() { TextureCache().clear(); }

}  // namespace engine
