/*
 * Opens fonts through SDL_ttf and turns text into RGBA textures. Default() keeps one shared font
 * per pixel size in the engine context, while Load() opens a new one at each call and starts the
 * font system when needed. Each Font owns its handle and closes it when the last shared pointer
 * goes.
 */
#include "engine/render/Font.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

#include <SDL2/SDL_ttf.h>

#include <cstring>
#include <map>

namespace engine {
namespace {

// Configuration of the program, set once at start: it stays when the engine is reset.
std::string& DefaultPath() {
    static std::string path = "assets/Fonts/DejaVuSans-Bold.ttf";
    return path;
}

struct FontCache {
    std::map<int, std::shared_ptr<Font>> fonts;
};

}  // namespace

// Sizes already cached keep the font of the earlier path.
void Font::SetDefaultPath(std::string path) { DefaultPath() = std::move(path); }

std::shared_ptr<Font> Font::Default(int pixelSize) {
    auto& slot = EngineContext::Get<FontCache>().fonts[pixelSize];
    // Only a successful load fills the slot; after a failure the next call tries again.
    if (!slot) slot = Load(DefaultPath(), pixelSize);
    return slot;
}

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelSize) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Warning("Font system unavailable: {}", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        Log::Warning("Font {} could not be opened: {}", path, TTF_GetError());
        return nullptr;
    }
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<Font>(new Font(font, pixelSize));
}

Font::~Font() {
    // Once SDL_ttf has shut down, closing a font would touch a library that is gone.
    if (TTF_WasInit() != 0) TTF_CloseFont(m_font);
}

std::shared_ptr<Texture2D> Font::Rasterize(const std::string& text) const {
    if (text.empty()) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(m_font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) return nullptr;
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
    texture->SetName("text:" + text);
    // Copied row by row because a surface's pitch may include padding, while the texture's rows
    // are exactly w * 4 bytes.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(texture->pixels() + static_cast<std::size_t>(row) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    texture->Apply();
    return texture;
}

std::pair<int, int> Font::Measure(const std::string& text) const {
    int w = 0;
    int h = 0;
    if (text.empty() || TTF_SizeUTF8(m_font, text.c_str(), &w, &h) != 0) return {0, 0};
    return {w, h};
}

}  // namespace engine
