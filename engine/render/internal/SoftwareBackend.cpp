#include "engine/render/internal/SoftwareBackend.h"

#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {


// x * y / 255 for bytes, without a division.
inline std::uint32_t Scale(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t p = x * y + 128;
    return (p + (p >> 8)) >> 8;
}

}  // namespace

SoftwareBackend::SoftwareBackend(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0) {}

void SoftwareBackend::BeginFrame() {
    SetViewport(0, 0, m_width, m_height);
    Clear(Color::black());
}

void SoftwareBackend::SetViewport(int x, int y, int width, int height) {
    m_vx = std::clamp(x, 0, m_width);
    m_vy = std::clamp(y, 0, m_height);
    m_vw = std::clamp(width, 0, m_width - m_vx);
    m_vh = std::clamp(height, 0, m_height - m_vy);
}

void SoftwareBackend::Clear(Color color) {
    const std::uint8_t rgba[4] = {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), 255};
    for (int y = m_vy; y < m_vy + m_vh; ++y) {
        std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + m_vx) * 4];
        for (int x = 0; x < m_vw; ++x, p += 4) std::memcpy(p, rgba, 4);
    }
}

// Every pixel centre of the viewport that the quad covers is mapped back to the quad's (u, v) in
// [0, 1) by inverting the affine map that the three corners span.
void SoftwareBackend::DrawQuad(const Quad& quad) {
    const Vector2 p0 = quad.bottomLeft;
    const Vector2 ex = quad.bottomRight - p0, ey = quad.topLeft - p0;
    const float det = ex.x * ey.y - ex.y * ey.x;
    if (std::fabs(det) < 1e-6f || quad.texture == nullptr) return;
    const Vector2 far = quad.bottomRight + ey;
    const float minX = std::min({p0.x, quad.bottomRight.x, quad.topLeft.x, far.x});
    const float maxX = std::max({p0.x, quad.bottomRight.x, quad.topLeft.x, far.x});
    const float minY = std::min({p0.y, quad.bottomRight.y, quad.topLeft.y, far.y});
    const float maxY = std::max({p0.y, quad.bottomRight.y, quad.topLeft.y, far.y});
    const int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(m_vw, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(m_vh, static_cast<int>(std::ceil(maxY)));
    const float dudx = ey.y / det, dvdx = -ex.y / det;
    const float dudy = -ey.x / det, dvdy = ex.x / det;
    const Texture2D::Lease lease = quad.texture->Lock();  // a plugin may be drawing into it
    for (int y = y0; y < y1; ++y) {
        const float dx = static_cast<float>(x0) + 0.5f - p0.x, dy = static_cast<float>(y) + 0.5f - p0.y;
        DrawRow(quad, y, x0, x1, dx * dudx + dy * dudy, dx * dvdx + dy * dvdy, dudx, dvdx);
    }
}

namespace {

// The steps k (counted from the row's first pixel) at which start + k * step lies in [0, 1).
void NarrowToUnit(float start, float step, float& lo, float& hi) {
    if (step == 0.0f) {
        if (start < 0.0f || start >= 1.0f) hi = lo;  // never inside
        return;
    }
    float a = (0.0f - start) / step, b = (1.0f - start) / step;
    if (step < 0.0f) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

// A run of pixels along one row and the texel walk under it, in 16.16 fixed point.
struct Span {
    const std::uint8_t* texels;
    std::size_t textureWidth;
    std::uint32_t maxX, maxY;
    std::int32_t fx, fy, dfx, dfy;
    int count;
};

template <bool Plain, bool RowFixed>
void BlendSpan(const Span& s, const std::uint32_t (&tint)[4], std::uint8_t* dst) {
    std::int32_t fx = s.fx, fy = s.fy;
    // Unsigned: a coordinate rounded just below 0 lands on the last texel instead of outside.
    auto rowStart = [&](std::int32_t y) {
        const std::uint32_t row = s.maxY - std::min(static_cast<std::uint32_t>(y >> 16), s.maxY);
        return s.texels + static_cast<std::size_t>(row) * s.textureWidth * 4;
    };
    const std::uint8_t* fixedRow = RowFixed ? rowStart(fy) : nullptr;
    for (int k = 0; k < s.count; ++k, fx += s.dfx, dst += 4) {
        const std::uint8_t* rowTexels = RowFixed ? fixedRow : rowStart(fy);
        if constexpr (!RowFixed) fy += s.dfy;
        const std::uint8_t* t = rowTexels + static_cast<std::size_t>(std::min(static_cast<std::uint32_t>(fx >> 16), s.maxX)) * 4;
        const std::uint32_t a = Plain ? t[3] : Scale(t[3], tint[3]);
        if (a == 0) continue;
        if (Plain && a == 255) {
            std::memcpy(dst, t, 4);  // an opaque texel's alpha is the screen's own 255
            continue;
        }
        const std::uint32_t keep = 255 - a;
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t src = Plain ? t[c] : Scale(t[c], tint[c]);
            dst[c] = static_cast<std::uint8_t>(Scale(src, a) + Scale(dst[c], keep));
        }
    }
}

}  // namespace

void SoftwareBackend::DrawRow(const Quad& quad, int y, int x0, int x1, float u, float v, float dudx, float dvdx) {
    float lo = 0.0f, hi = static_cast<float>(x1 - x0);
    NarrowToUnit(u, dudx, lo, hi);
    NarrowToUnit(v, dvdx, lo, hi);
    const int kStart = std::max(0, static_cast<int>(std::ceil(lo))), kEnd = std::min(x1 - x0, static_cast<int>(std::ceil(hi)));
    if (kEnd <= kStart) return;

    const Texture2D& tex = *quad.texture;
    const int tw = tex.width(), th = tex.height();
    const std::uint8_t* texels = tex.pixels();
    const Rect& s = quad.source;
    // Texel coordinates in 16.16 fixed point, y counted from the bottom as sprite rectangles are.
    constexpr float kOne = 65536.0f;
    auto fixed = [&](float value) { return static_cast<std::int32_t>(value * kOne); };
    std::int32_t fx = fixed(s.x + (u + dudx * static_cast<float>(kStart)) * s.width);
    std::int32_t fy = fixed(s.y + (v + dvdx * static_cast<float>(kStart)) * s.height);
    const std::int32_t dfx = fixed(dudx * s.width), dfy = fixed(dvdx * s.height);
    const auto maxX = static_cast<std::uint32_t>(tw - 1), maxY = static_cast<std::uint32_t>(th - 1);

    const Span span{texels, static_cast<std::size_t>(tw), maxX, maxY, fx, fy, dfx, dfy, kEnd - kStart};
    const std::uint32_t tint[4] = {Color::ToByte(quad.tint.r), Color::ToByte(quad.tint.g), Color::ToByte(quad.tint.b),
                                   Color::ToByte(quad.tint.a)};
    const bool plain = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
    std::uint8_t* dst = &m_pixels[(static_cast<std::size_t>(m_vy + y) * m_width + m_vx + x0 + kStart) * 4];
    // Most sprites are untinted and upright: those loops lose a branch and a multiply per pixel.
    if (plain) {
        dfy == 0 ? BlendSpan<true, true>(span, tint, dst) : BlendSpan<true, false>(span, tint, dst);
    } else {
        dfy == 0 ? BlendSpan<false, true>(span, tint, dst) : BlendSpan<false, false>(span, tint, dst);
    }
}

}  // namespace engine
