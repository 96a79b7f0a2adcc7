// A drawing plugin resolves a texture's native handle and writes its pixels from its own thread while
// the frame loop draws and destroys textures. Run under ThreadSanitizer (the program is "threaded").
#include "engine/render/internal/SdlBackend.h"
#include "engine/render/internal/SoftwareBackend.h"
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

using namespace engine;

namespace {

void Fill(Texture2D& texture, std::uint8_t red) {
    const std::uint8_t rgba[4] = {red, 0, 0, 255};
    for (int i = 0; i < texture.width() * texture.height(); ++i) std::memcpy(texture.pixels() + i * 4, rgba, 4);
    texture.Apply();
}

// The whole 8 x 8 viewport covered by the texture.
Quad Covering(Texture2D& texture) {
    return Quad{&texture, {0, 8}, {8, 8}, {0, 0}, Rect(0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())),
                Color::white()};
}

TEST(TextureHandleTest, AHandleNamesItsTextureUntilTheTextureIsDestroyed) {
    auto texture = std::make_unique<Texture2D>(4, 4);
    const int handle = texture->GetNativeTexturePtr();
    EXPECT_NE(Texture2D(1, 1).GetNativeTexturePtr(), handle);
    {
        const Texture2D::Lease lease = Texture2D::FromNativeHandle(handle);
        ASSERT_TRUE(lease);
        EXPECT_EQ(lease.get(), texture.get());
    }
    EXPECT_TRUE(Texture2D::IsLive(handle));
    texture.reset();
    EXPECT_FALSE(Texture2D::FromNativeHandle(handle));
    EXPECT_FALSE(Texture2D::IsLive(handle));
    EXPECT_FALSE(Texture2D::FromNativeHandle(0));
}

TEST(TextureHandleTest, APluginThreadDrawsWhileBothBackendsRender) {
    auto texture = std::make_shared<Texture2D>(8, 8);
    Fill(*texture, 0);
    const int handle = texture->GetNativeTexturePtr();
    constexpr int kStrokes = 200;
    std::atomic<bool> done{false};
    std::atomic<int> frames{0};
    std::thread plugin([&] {
        for (int stroke = 1; stroke <= kStrokes; ++stroke) {
            // Each stroke after one more frame, so drawing and rendering interleave; only the texture's
            // lock orders a stroke before the frames that follow it.
            while (frames < stroke) std::this_thread::yield();
            Texture2D::Lease lease = Texture2D::FromNativeHandle(handle);
            if (!lease) {
                ADD_FAILURE() << "the live texture did not resolve";
                break;
            }
            Fill(*lease, static_cast<std::uint8_t>(stroke));
        }
        done = true;
    });

    SoftwareBackend software(8, 8);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        SdlBackend window(sdl);
        auto frame = [&] {
            for (RenderBackend* backend : {static_cast<RenderBackend*>(&software), static_cast<RenderBackend*>(&window)}) {
                backend->BeginFrame();
                backend->SetViewport(0, 0, 8, 8);
                backend->DrawQuad(Covering(*texture));
                backend->EndFrame();
            }
        };
        while (!done) {
            frame();
            ++frames;
        }
        plugin.join();
        frame();  // the last stroke, uploaded before this frame
    }
    EXPECT_EQ(software.pixels()[(3 * 8 + 5) * 4], kStrokes);
    EXPECT_EQ(static_cast<const std::uint8_t*>(surface->pixels)[3 * surface->pitch + 5 * 4], kStrokes);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST(TextureHandleTest, ALeaseKeepsItsTextureAliveWhileTheOwnerDestroysIt) {
    auto texture = std::make_unique<Texture2D>(64, 64);
    const int handle = texture->GetNativeTexturePtr();
    std::mutex mutex;
    std::condition_variable changed;
    bool leased = false;
    std::atomic<int> written{-1};
    std::thread plugin([&] {
        Texture2D::Lease lease = Texture2D::FromNativeHandle(handle);
        {
            std::lock_guard lock(mutex);
            leased = true;
        }
        changed.notify_all();
        // The owner is inside the destructor once the handle is gone; the lease must still hold.
        while (Texture2D::IsLive(handle)) std::this_thread::yield();
        Fill(*lease, 77);
        written = lease->pixels()[64 * 64 * 4 - 4];
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return leased; });
    }
    texture.reset();  // waits for the plugin's lease
    EXPECT_EQ(written, 77);
    plugin.join();
    EXPECT_FALSE(Texture2D::FromNativeHandle(handle));
}

}  // namespace
