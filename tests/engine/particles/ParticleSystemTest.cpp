#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/internal/SceneRenderer.h"
#include "engine/render/internal/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<Sprite> WhiteSprite() {
    auto texture = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color::white());
    texture->Apply();
    return Sprite::Create(texture, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f);
}

// A still emitter: particles stay where they are born and live `lifetime` seconds.
ParticleSystem* AddSystem(const std::function<void(ParticleSystem&)>& configure, Vector3 at = {}) {
    GameObject* go = GameObject::Create("fx");
    go->transform()->SetPosition(at);
    return go->AddComponent<ParticleSystem>([&](ParticleSystem& ps) {
        ps.SetStartSpeed({0.0f, 0.0f});
        ps.SetStartLifetime({1.0f, 1.0f});
        ps.SetRateOverTime(0.0f);
        ps.SetSprite(WhiteSprite());
        configure(ps);
    });
}

class ParticleSystemTest : public ::testing::Test {
protected:
    HeadlessRunner runner{200, 100, kFrame};
    int stopped = 0;
    void Watch(ParticleSystem* ps) {
        ps->OnParticleSystem_Stopped = [this] { ++stopped; };
    }
};

TEST_F(ParticleSystemTest, EmissionOffStopsNewParticlesWhileTheLiveOnesRunOut) {
    auto* ps = AddSystem([](ParticleSystem& p) {
        p.SetRateOverTime(60.0f);
        p.SetStartLifetime({0.51f, 0.51f});  // 31 frames
    });
    Watch(ps);
    runner.Step(60);
    EXPECT_EQ(ps->particleCount(), 31);  // born one a frame, each living 31 frames
    ps->SetEmissionEnabled(false);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    int last = ps->particleCount();
    for (int i = 0; i < 31; ++i) {
        runner.Step();
        EXPECT_EQ(ps->particleCount(), last - 1) << i;  // one dies a frame, none is born
        last = ps->particleCount();
    }
    EXPECT_EQ(ps->particleCount(), 0);
    runner.Step(10);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(stopped, 0);  // still playing: nothing has stopped
    ps->SetEmissionEnabled(true);
    runner.Step();
    EXPECT_EQ(ps->particleCount(), 1);
}

TEST_F(ParticleSystemTest, StopWithAndWithoutClearingAndThePlayedOutNotification) {
    for (auto behavior : {ParticleSystemStopBehavior::StopEmitting, ParticleSystemStopBehavior::StopEmittingAndClear}) {
        const bool clears = behavior == ParticleSystemStopBehavior::StopEmittingAndClear;
        stopped = 0;
        auto* ps = AddSystem([](ParticleSystem& p) {
            p.SetRateOverTime(60.0f);
            p.SetStartLifetime({0.26f, 0.26f});  // 16 frames
        });
        int countAtNotice = -1;
        ps->OnParticleSystem_Stopped = [&] {
            ++stopped;
            countAtNotice = ps->particleCount();
        };
        runner.Step(30);
        ASSERT_GT(ps->particleCount(), 10);
        ps->Stop(behavior);
        EXPECT_FALSE(ps->isPlaying());
        EXPECT_EQ(ps->particleCount() == 0, clears) << clears;
        ps->Stop(behavior);  // a second stop of a stopped system is not another stop
        int frames = 0;
        while (stopped == 0 && frames < 120) {
            EXPECT_TRUE(clears || ps->particleCount() > 0) << "the notice came late";
            runner.Step();
            ++frames;
        }
        EXPECT_EQ(stopped, 1) << clears;
        EXPECT_EQ(countAtNotice, 0);
        EXPECT_EQ(frames, clears ? 1 : 16) << clears;  // with live ones: when the youngest dies
        runner.Step(60);
        EXPECT_EQ(stopped, 1) << "only once per stop";
        EXPECT_EQ(ps->particleCount(), 0);

        // Playing again and stopping again is a new stop.
        ps->Play();
        runner.Step(5);
        ps->Stop(behavior);
        runner.Step(30);
        EXPECT_EQ(stopped, 2) << clears;
        Object::Destroy(ps->gameObject());
        runner.Step();
    }
}

TEST_F(ParticleSystemTest, PlayingAgainBeforeTheLastParticleDiesCancelsTheNotice) {
    auto* ps = AddSystem([](ParticleSystem& p) { p.SetRateOverTime(60.0f); });
    Watch(ps);
    runner.Step(10);
    ps->Stop();
    runner.Step(10);
    ps->Play();
    ps->SetEmissionEnabled(false);  // the particles run out while the new run plays: no stop to report
    runner.Step(120);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(stopped, 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, BurstsComeAtTheirTimeInEveryRun) {
    auto* ps = AddSystem([](ParticleSystem& p) {
        p.SetStartLifetime({100.0f, 100.0f});
        p.SetDuration(1.0f);
        p.SetBursts({{0.0f, 5}, {0.5f, 3}});
    });
    struct Step { int frames; int count; };
    const Step steps[] = {{1, 5}, {19, 5}, {20, 8}, {30, 13}, {60, 21}};  // at 1/60, 1/3, 2/3, 7/6 and 13/6 s
    for (const Step& s : steps) {
        runner.Step(s.frames);
        EXPECT_EQ(ps->particleCount(), s.count) << "after " << runner.frame() << " frames";
    }
    ps->SetEmissionEnabled(false);  // turns bursts off too
    runner.Step(60);
    EXPECT_EQ(ps->particleCount(), 21);

    // Steps that end exactly on a burst's time or on the end of a run give each burst once.
    ps->Clear();
    ps->Stop();
    ps->SetEmissionEnabled(true);
    ps->Play();
    for (float step : {0.5f, 0.25f, 0.25f, 0.5f}) ps->Simulate(step);
    EXPECT_EQ(ps->particleCount(), 5 + 3 + 5);  // at 0, 0.5 and 1 (the next run's 0) of 1.5 s
}

TEST_F(ParticleSystemTest, LoopingRunsOnAndAOneShotEndsAfterItsDuration) {
    struct Case { bool loop; bool turnedOffMidRun; bool playingAfter; };
    const Case cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        stopped = 0;
        auto* ps = AddSystem([&](ParticleSystem& p) {
            p.SetDuration(0.5f);
            p.SetLoop(c.loop);
            p.SetRateOverTime(60.0f);
            p.SetStartLifetime({0.2f, 0.2f});
        });
        Watch(ps);
        runner.Step(15);
        if (c.turnedOffMidRun) ps->SetLoop(false);  // ends with the run under way, as dust left behind does
        runner.Step(20);                            // past the end of the first run
        EXPECT_EQ(ps->isPlaying(), c.playingAfter) << c.loop << c.turnedOffMidRun;
        runner.Step(60);
        EXPECT_EQ(ps->particleCount() > 0, c.playingAfter) << c.loop << c.turnedOffMidRun;
        EXPECT_EQ(stopped, c.playingAfter ? 0 : 1) << c.loop << c.turnedOffMidRun;
        Object::Destroy(ps->gameObject());
        runner.Step();
    }
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterAndWorldOnesStayBehind) {
    struct Case { ParticleSystemSimulationSpace space; Vector3 expected; };
    const Case cases[] = {{ParticleSystemSimulationSpace::Local, {1.0f, 0.5f, 2.0f}},
                          {ParticleSystemSimulationSpace::World, {0.0f, 0.0f, 2.0f}}};
    for (const Case& c : cases) {
        auto* ps = AddSystem([&](ParticleSystem& p) {
            p.SetSimulationSpace(c.space);
            p.SetStartLifetime({10.0f, 10.0f});
        }, {0.0f, 0.0f, 2.0f});
        ps->Emit(1);
        ps->transform()->SetPosition({1.0f, 0.5f, 2.0f});
        runner.Step(3);
        const Vector3 at = ps->GetParticlePosition(0);
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-5f);
        EXPECT_FLOAT_EQ(at.z, 2.0f);
        Object::Destroy(ps->gameObject());
        runner.Step();
    }
}

// The emitter turned a quarter left sends "up" particles to the left, in either space; gravity pulls
// down on the screen even in the turned emitter's own space.
TEST_F(ParticleSystemTest, DirectionFollowsTheEmitterAndGravityIsWorldDown) {
    for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        auto* ps = AddSystem([&](ParticleSystem& p) {
            p.SetSimulationSpace(space);
            p.SetStartSpeed({1.0f, 1.0f});
            p.SetStartLifetime({10.0f, 10.0f});
            p.SetGravity({0.0f, -2.0f});
        });
        ps->transform()->SetLocalRotationZ(90.0f);
        ps->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
        ps->Emit(1);
        for (int i = 0; i < 60; ++i) ps->Simulate(1.0f / 60.0f);
        const Vector3 at = ps->GetParticlePosition(0);
        // World space: x = -2 (speed 1 scaled by 2); local: the same through the scale. y = -g t^2 / 2.
        EXPECT_NEAR(at.x, -2.0f, 1e-3f) << static_cast<int>(space);
        EXPECT_NEAR(at.y, -1.0f, 0.03f) << static_cast<int>(space);  // a frame-stepped fall is a little long
        Object::Destroy(ps->gameObject());
        runner.Step();
    }
}

TEST_F(ParticleSystemTest, ColourAlphaAndSizeOverLifeAtKnownTimes) {
    auto* ps = AddSystem([](ParticleSystem& p) {
        p.SetPlayOnAwake(false);
        p.SetStartSize({0.5f, 0.5f});
        p.SetStartColor({1.0f, 0.5f, 1.0f, 1.0f});
        p.SetSizeOverLifetime(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
        p.SetColorOverLifetime(Color::white(), {0.0f, 1.0f, 1.0f, 1.0f});
        p.SetAlphaOverLifetime(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.2f));
    });
    ps->Emit(1);
    ps->Simulate(0.25f);
    ps->SetStartColor({0.0f, 1.0f, 0.0f, 1.0f});  // the next particle's colour; the first keeps its own
    ps->Emit(1);
    struct Probe { int index; float size; Color color; };
    const Probe probes[] = {{0, 0.375f, {0.75f, 0.5f, 1.0f, 0.8f}}, {1, 0.5f, {0.0f, 1.0f, 0.0f, 1.0f}}};
    for (const Probe& p : probes) {
        EXPECT_NEAR(ps->GetParticleSize(p.index), p.size, 1e-5f) << p.index;
        const Color c = ps->GetParticleColor(p.index);
        EXPECT_NEAR(c.r, p.color.r, 1e-5f) << p.index;
        EXPECT_NEAR(c.g, p.color.g, 1e-5f) << p.index;
        EXPECT_NEAR(c.b, p.color.b, 1e-5f) << p.index;
        EXPECT_NEAR(c.a, p.color.a, 1e-5f) << p.index;
    }
    ps->Simulate(0.5f);  // the first at three quarters of its life
    EXPECT_NEAR(ps->GetParticleSize(0), 0.125f, 1e-5f);
    EXPECT_NEAR(ps->GetParticleColor(0).a, 0.4f, 1e-5f);
}

TEST_F(ParticleSystemTest, ThePoolNeverHoldsMoreThanItsCapacity) {
    auto* ps = AddSystem([](ParticleSystem& p) {
        p.SetMaxParticles(10);
        p.SetRateOverTime(600.0f);
        p.SetStartLifetime({0.3f, 0.3f});
    });
    for (int i = 0; i < 60; ++i) {
        runner.Step();
        EXPECT_LE(ps->particleCount(), 10);
    }
    EXPECT_EQ(ps->particleCount(), 10);  // dead ones make room for new ones
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->SetMaxParticles(3);
    EXPECT_EQ(ps->particleCount(), 0);
    runner.Step(5);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(ParticleSystemTest, ASeededRunRepeatsExactly) {
    auto run = [&] {
        Random::InitState(42);
        auto* ps = AddSystem([](ParticleSystem& p) {
            p.SetRateOverTime(120.0f);
            p.SetStartSpeed({0.5f, 2.0f});
            p.SetStartLifetime({0.5f, 1.5f});
            p.SetStartSize({0.1f, 0.3f});
            p.SetSpread(40.0f);
            p.SetShapeRadius(0.2f);
        });
        runner.Step(45);
        std::vector<float> seen;
        for (int i = 0; i < ps->particleCount(); ++i) {
            seen.push_back(ps->GetParticlePosition(i).x);
            seen.push_back(ps->GetParticlePosition(i).y);
            seen.push_back(ps->GetParticleSize(i));
        }
        Object::Destroy(ps->gameObject());
        runner.Step();
        return seen;
    };
    const auto first = run();
    ASSERT_GT(first.size(), 30u);
    EXPECT_EQ(run(), first);
}

TEST_F(ParticleSystemTest, RunsOnGameTime) {
    auto* ps = AddSystem([](ParticleSystem& p) {
        p.SetRateOverTime(60.0f);
        p.SetStartLifetime({100.0f, 100.0f});
    });
    runner.Step(10);
    EXPECT_EQ(ps->particleCount(), 10);
    Time::SetTimeScale(0.0f);
    runner.Step(10);
    EXPECT_EQ(ps->particleCount(), 10);
    Time::SetTimeScale(2.0f);
    runner.Step(10);
    EXPECT_EQ(ps->particleCount(), 30);
}

class ParticleRenderTest : public ParticleSystemTest {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("cam");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        go->AddComponent<Camera>([](Camera& c) {
            c.SetOrthographicSize(1.0f);  // 50 px per unit on the 200 x 100 px screen
            c.SetBackgroundColor(Color::black());
        });
    }
};

// Two particles 0.2 units (10 px) across, born at two places of a world-space emitter.
TEST_F(ParticleRenderTest, ParticlesShowAtTheirPlacesTintedAndSortedWithSprites) {
    auto* ps = AddSystem([](ParticleSystem& p) {
        p.SetSimulationSpace(ParticleSystemSimulationSpace::World);
        p.SetStartLifetime({10.0f, 10.0f});
        p.SetStartSize({0.2f, 0.2f});
        p.SetStartColor({1.0f, 0.0f, 0.0f, 1.0f});
        p.SetSortingOrder(1);
    }, {-1.0f, 0.0f, 0.0f});
    ps->Emit(1);
    ps->transform()->SetPosition({1.0f, 0.5f, 0.0f});
    ps->SetStartColor({0.0f, 1.0f, 0.0f, 0.5f});
    ps->Emit(1);
    // A blue sprite under the second particle, at a lower sorting order.
    GameObject* under = GameObject::Create("under");
    under->transform()->SetPosition({1.0f, 0.5f, -1.0f});  // nearer the camera, yet drawn first
    auto* sr = under->AddComponent<SpriteRenderer>([](SpriteRenderer& s) { s.SetSprite(WhiteSprite()); });
    sr->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    under->transform()->SetLocalScale({0.4f, 0.4f, 1.0f});  // 0.4 units, 20 px
    runner.Step();

    struct Probe { int x, y; Color expected; };  // y counted from the bottom
    const Probe probes[] = {
        {50, 50, {1, 0, 0, 1}},                        // the first particle at (-1, 0)
        {150, 75, Color::FromBytes(0, 128, 127)},      // the second at (1, 0.5), half green over the blue sprite
        {150 + 8, 75, {0, 0, 1, 1}},                   // beside it: the sprite alone
        {50 + 8, 50, Color::black()},                  // beside the first: nothing
        {100, 50, Color::black()},
    };
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        SdlBackend backend(sdl);
        SceneRenderer window(backend);
        window.Render();
        EXPECT_EQ(window.drawnLastFrame(), 3);
        const auto shot = runner.Capture();
        for (const Probe& p : probes) {
            const Color got = shot->GetPixel(p.x, p.y);
            EXPECT_NEAR(got.r, p.expected.r, 0.01f) << p.x << "," << p.y;
            EXPECT_NEAR(got.g, p.expected.g, 0.01f) << p.x << "," << p.y;
            EXPECT_NEAR(got.b, p.expected.b, 0.01f) << p.x << "," << p.y;
            const auto* px = static_cast<const std::uint8_t*>(surface->pixels) + (99 - p.y) * surface->pitch + p.x * 4;
            const Color window = Color::FromBytes(px[0], px[1], px[2]);
            EXPECT_NEAR(window.r, p.expected.r, 0.02f) << "window " << p.x << "," << p.y;
            EXPECT_NEAR(window.g, p.expected.g, 0.02f) << "window " << p.x << "," << p.y;
            EXPECT_NEAR(window.b, p.expected.b, 0.02f) << "window " << p.x << "," << p.y;
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);

    // Below the sprite's sorting order the particle is hidden under it.
    ps->SetSortingOrder(-1);
    EXPECT_EQ(runner.Capture()->GetPixel(150, 75), (Color{0, 0, 1, 1}));
}

TEST_F(ParticleRenderTest, LocalParticlesAreDrawnThroughTheEmittersTransform) {
    auto* ps = AddSystem([](ParticleSystem& p) {
        p.SetStartLifetime({10.0f, 10.0f});
        p.SetStartSize({0.2f, 0.2f});
    });
    ps->Emit(1);
    ps->transform()->SetPosition({0.5f, -0.5f, 0.0f});
    ps->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});  // now 0.4 units, 20 px across
    const auto shot = runner.Capture();
    EXPECT_EQ(shot->GetPixel(125, 25), Color::white());       // the centre, at (0.5, -0.5)
    EXPECT_EQ(shot->GetPixel(125 + 8, 25 + 8), Color::white());  // within 10 px of it
    EXPECT_EQ(shot->GetPixel(125 + 12, 25), Color::black());
}

}  // namespace
