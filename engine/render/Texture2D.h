#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A picture with its pixels in memory (RGBA, 8 bits each, rows from the top) and a native handle, an
// integer by which a platform plugin finds it and draws into it. Changed regions are uploaded to the
// display before the next frame is drawn.
//
// A plugin works on its own thread: it resolves the handle to a Lease, which keeps the texture alive
// and its pixels, size and changed region to itself until the lease ends. The renderers take the same
// lock while they read a texture, and so must any other code of the owning thread that reads or
// changes a texture a plugin draws into. A thread holds one lease at a time.
class Texture2D {
public:
    enum class WrapMode { Clamp, Repeat };
    enum class FilterMode { Point, Bilinear };
    // What a handle resolves to (opaque outside the texture's own code).
    struct Slot;

    // Locked use of a live texture, or empty when the handle named none.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&&) = default;
        // The lock must be released before the slot it lives in.
        Lease& operator=(Lease&&) = delete;

        explicit operator bool() const { return get() != nullptr; }
        Texture2D* get() const;
        Texture2D* operator->() const { return get(); }
        Texture2D& operator*() const { return *get(); }

    private:
        friend class Texture2D;
        explicit Lease(std::shared_ptr<Slot> slot);

        std::shared_ptr<Slot> m_slot;
        std::unique_lock<std::mutex> m_lock;
    };

    Texture2D(int width, int height);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    WrapMode wrapMode() const { return m_wrap; }
    void SetWrapMode(WrapMode mode) { m_wrap = mode; }
    FilterMode filterMode() const { return m_filter; }
    void SetFilterMode(FilterMode mode) { m_filter = mode; }

    // Replaces size and pixels with the decoded PNG or JPEG; on bytes that do not decode, or a picture
    // larger than ImageCodec's size limit, the texture stays as it was, one warning is logged and false
    // returned.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Pixel access with (0, 0) at the bottom left, as sprite rectangles count.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    std::uint8_t* pixels() { return m_pixels.data(); }
    const std::uint8_t* pixels() const { return m_pixels.data(); }
    // Marks the whole texture (or a region, in top-down rows) as changed.
    void Apply();
    void MarkDirty(int x, int y, int w, int h);

    // Upload bookkeeping for the display backend.
    std::uint64_t version() const { return m_version; }
    bool TakeDirtyRegion(int& x, int& y, int& w, int& h);

    int GetNativeTexturePtr() const { return m_handle; }
    // The live texture with that handle, locked for the caller; empty once it is destroyed. Any thread.
    static Lease FromNativeHandle(int handle);
    // Whether a texture with that handle lives, without waiting for its lock. Any thread.
    static bool IsLive(int handle);
    // This texture, locked for the caller.
    Lease Lock();

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
    std::string m_name;
    WrapMode m_wrap = WrapMode::Clamp;
    FilterMode m_filter = FilterMode::Bilinear;
    std::uint64_t m_version = 1;
    bool m_dirty = true;
    int m_dirtyX0 = 0, m_dirtyY0 = 0, m_dirtyX1 = 0, m_dirtyY1 = 0;
    int m_handle;
    std::shared_ptr<Slot> m_slot;
};

}  // namespace engine
