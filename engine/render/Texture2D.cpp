#include "engine/render/Texture2D.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

// Handles stay unique for the whole process, so one never names two textures, even across a reset.
std::atomic<int> g_nextHandle{1};

struct TextureRegistry {
    std::mutex mutex;
    std::unordered_map<int, Texture2D*> textures;
};

TextureRegistry& Registry() { return EngineContext::Get<TextureRegistry>(); }

}  // namespace

Texture2D::Texture2D(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0), m_handle(g_nextHandle++) {
    TextureRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.textures[m_handle] = this;
    m_dirtyX1 = m_width;
    m_dirtyY1 = m_height;
}

Texture2D::~Texture2D() {
    TextureRegistry* registry = EngineContext::Find<TextureRegistry>();
    if (registry == nullptr) return;  // a texture kept past a reset: nothing lists it any more
    std::lock_guard<std::mutex> lock(registry->mutex);
    registry->textures.erase(m_handle);
}

Texture2D* Texture2D::FromNativeHandle(int handle) {
    TextureRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto it = registry.textures.find(handle);
    return it == registry.textures.end() ? nullptr : it->second;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* decoded = bytes.empty() ? nullptr
                                     : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (decoded == nullptr) {
        Log::Warning("Texture {}: image bytes could not be decoded ({})", m_name, bytes.empty() ? "empty" : stbi_failure_reason());
        return false;
    }
    m_width = w;
    m_height = h;
    m_pixels.assign(decoded, decoded + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(decoded);
    Apply();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &out, m_width, m_height, 4, m_pixels.data(), m_width * 4);
    return out;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    const std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(m_height - 1 - y) * m_width + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const int row = m_height - 1 - y;
    std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(row) * m_width + x) * 4];
    p[0] = Color::ToByte(c.r);
    p[1] = Color::ToByte(c.g);
    p[2] = Color::ToByte(c.b);
    p[3] = Color::ToByte(c.a);
}

void Texture2D::Apply() { MarkDirty(0, 0, m_width, m_height); }

void Texture2D::MarkDirty(int x, int y, int w, int h) {
    const int x0 = std::clamp(x, 0, m_width), y0 = std::clamp(y, 0, m_height);
    const int x1 = std::clamp(x + w, 0, m_width), y1 = std::clamp(y + h, 0, m_height);
    if (x1 <= x0 || y1 <= y0) return;
    if (!m_dirty) {
        m_dirtyX0 = x0, m_dirtyY0 = y0, m_dirtyX1 = x1, m_dirtyY1 = y1;
    } else {
        m_dirtyX0 = std::min(m_dirtyX0, x0), m_dirtyY0 = std::min(m_dirtyY0, y0);
        m_dirtyX1 = std::max(m_dirtyX1, x1), m_dirtyY1 = std::max(m_dirtyY1, y1);
    }
    m_dirty = true;
    ++m_version;
}

bool Texture2D::TakeDirtyRegion(int& x, int& y, int& w, int& h) {
    if (!m_dirty) return false;
    x = m_dirtyX0, y = m_dirtyY0, w = m_dirtyX1 - m_dirtyX0, h = m_dirtyY1 - m_dirtyY0;
    m_dirty = false;
    return true;
}

}  // namespace engine
