#pragma once

#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <utility>

struct _TTF_Font;

namespace engine {

// A TrueType font at one pixel size, rasterising text into textures.
class Font {
public:
    // The font shipped with the game at that size; nullptr (with one warning) when it cannot be read.
    static std::shared_ptr<Font> Default(int pixelSize);
    static void SetDefaultPath(std::string path);
    static std::shared_ptr<Font> Load(const std::string& path, int pixelSize);
    ~Font();

    int pixelSize() const { return m_pixelSize; }
    // White text on a transparent background (tinted by the renderer's colour); nullptr for "".
    std::shared_ptr<Texture2D> Rasterize(const std::string& text) const;
    // The size in pixels Rasterize would give `text`, without drawing it; 0 by 0 for "".
    std::pair<int, int> Measure(const std::string& text) const;

private:
    Font(_TTF_Font* font, int pixelSize) : m_font(font), m_pixelSize(pixelSize) {}
    _TTF_Font* m_font;
    int m_pixelSize;
};

}  // namespace engine
