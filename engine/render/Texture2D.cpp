#include "engine/render/Texture2D.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/render/internal/ImageCodec.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <unordered_map>

namespace engine {

// What a handle resolves to. It outlives the texture for as long as a lease or a resolution holds it,
// so a thread that resolves a handle while the texture is destroyed waits on a lock that still
// exists, and then finds no texture.
struct Texture2D::Slot {
    explicit Slot(Texture2D* owner) : texture(owner) {}
    std::mutex mutex;
    Texture2D* texture;  // guarded by mutex; nullptr once the texture is destroyed
};

namespace {

// Handles stay unique for the whole process, so one never names two textures, even across a reset.
std::atomic<int> g_nextHandle{1};

struct TextureRegistry {
    std::mutex mutex;
    std::unordered_map<int, std::shared_ptr<Texture2D::Slot>> textures;
};

TextureRegistry& Registry() { return EngineContext::Get<TextureRegistry>(); }

}  // namespace

Texture2D::Lease::Lease(std::shared_ptr<Slot> slot) : m_slot(std::move(slot)), m_lock(m_slot->mutex) {
    if (m_slot->texture != nullptr) return;
    m_lock = std::unique_lock<std::mutex>();  // unlocks
    m_slot.reset();
}

Texture2D* Texture2D::Lease::get() const { return m_slot ? m_slot->texture : nullptr; }

Texture2D::Texture2D(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0), m_handle(g_nextHandle++),
      m_slot(std::make_shared<Slot>(this)) {
    TextureRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.textures[m_handle] = m_slot;
    m_dirtyX1 = m_width;
    m_dirtyY1 = m_height;
}

Texture2D::~Texture2D() {
    // A texture kept past a reset is no longer listed anywhere.
    if (TextureRegistry* registry = EngineContext::Find<TextureRegistry>()) {
        std::lock_guard<std::mutex> lock(registry->mutex);
        registry->textures.erase(m_handle);
    }
    // Waits for a lease still in use; later resolutions find no texture.
    std::lock_guard<std::mutex> lock(m_slot->mutex);
    m_slot->texture = nullptr;
}

Texture2D::Lease Texture2D::FromNativeHandle(int handle) {
    std::shared_ptr<Slot> slot;
    {
        // Only the lookup is under the registry lock: waiting for a texture's lock while holding it
        // would stall every other thread's resolution behind one busy texture.
        TextureRegistry& registry = Registry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        auto it = registry.textures.find(handle);
        if (it == registry.textures.end()) return {};
        slot = it->second;
    }
    return Lease(std::move(slot));
}

bool Texture2D::IsLive(int handle) {
    TextureRegistry* registry = EngineContext::Find<TextureRegistry>();
    if (registry == nullptr) return false;
    std::lock_guard<std::mutex> lock(registry->mutex);
    return registry->textures.contains(handle);
}

Texture2D::Lease Texture2D::Lock() { return Lease(m_slot); }

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    ImageCodec::Image image = ImageCodec::Decode(bytes);
    if (!image.error.empty()) {
        Log::Warning("Texture {}: image bytes could not be decoded ({})", m_name, image.error);
        return false;
    }
    m_width = image.width;
    m_height = image.height;
    m_pixels = std::move(image.rgba);
    Apply();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const { return ImageCodec::EncodePng(m_width, m_height, m_pixels.data()); }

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
