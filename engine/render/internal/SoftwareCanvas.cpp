/*
 * Copies the software backend's picture into a texture and encodes that as a PNG file, with
 * failures logged and returned as false.
 */
#include "engine/render/internal/SoftwareCanvas.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

std::shared_ptr<Texture2D> SoftwareCanvas::ReadPixels() const {
    auto texture = std::make_shared<Texture2D>(m_backend.width(), m_backend.height());
    std::copy(m_backend.pixels().begin(), m_backend.pixels().end(), texture->pixels());
    return texture;
}

bool SoftwareCanvas::SavePNG(const std::string& path) const {
    const auto png = ReadPixels()->EncodeToPNG();
    // Cleared so that an older failure's code isn't reported as this one's.
    errno = 0;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();  // a full disk shows only when the buffer is written out
    // One check covers opening, writing and closing, since a failed stream stays failed.
    if (!out) {
        const int reason = errno;
        Log::Warning("Screenshot {} could not be written: {}", path, reason != 0 ? std::strerror(reason) : "unknown error");
        return false;
    }
    return true;
}

}  // namespace engine
