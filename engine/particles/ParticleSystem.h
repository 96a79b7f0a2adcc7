#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/AnimationCurve.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class ParticleSystemSimulationSpace : std::int32_t { Local, World };
enum class ParticleSystemStopBehavior : std::int32_t { StopEmitting, StopEmittingAndClear };

// An emitter of sprite particles, drawn as one renderer (sorted by its sorting order and its own depth).
// A run lasts `duration` seconds and starts again while looping; a one-shot run stops at its end. While
// it plays, particles are born at `rateOverTime` per second and in bursts (when emission is on) and live
// a random lifetime; stopped or not, live particles move on until they die. Once a stopped system has no
// particle left, OnParticleSystem_Stopped is called, once per stop. Particles live in a pool of
// `maxParticles` made at the first emission, so a running system allocates nothing. It advances on game
// time in LateUpdate, after the tweens have moved it, and draws from engine::Random, so a seeded run
// repeats exactly.
class ParticleSystem : public Renderer {
public:
    // A value drawn evenly between two ends for each new particle.
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };
    // `count` particles at once, `time` seconds into every run.
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };

    // The run.
    float duration() const { return m_duration; }
    void SetDuration(float seconds);
    bool loop() const { return m_loop; }
    void SetLoop(bool value) { m_loop = value; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool value) { m_playOnAwake = value; }
    int maxParticles() const { return m_maxParticles; }
    // Also clears the live particles: the pool is made again at the new size.
    void SetMaxParticles(int count);
    ParticleSystemSimulationSpace simulationSpace() const { return m_space; }
    void SetSimulationSpace(ParticleSystemSimulationSpace space) { m_space = space; }

    // A new particle. Sizes are world units across (the sprite's height follows its aspect); speeds are
    // world units per second along the emission direction.
    Range startLifetime() const { return m_startLifetime; }
    void SetStartLifetime(Range seconds) { m_startLifetime = seconds; }
    Range startSpeed() const { return m_startSpeed; }
    void SetStartSpeed(Range speed) { m_startSpeed = speed; }
    Range startSize() const { return m_startSize; }
    void SetStartSize(Range size) { m_startSize = size; }
    // Taken by each particle at its birth: a change colours the particles born after it.
    Color startColor() const { return m_startColor; }
    void SetStartColor(Color color) { m_startColor = color; }

    // Where particles start: within `radius` of the emitter, heading `angle` degrees from the emitter's
    // up direction (counter-clockwise), turned by up to `spread` degrees either way.
    float shapeRadius() const { return m_shapeRadius; }
    void SetShapeRadius(float radius) { m_shapeRadius = radius; }
    float emitAngle() const { return m_emitAngle; }
    void SetEmitAngle(float degrees) { m_emitAngle = degrees; }
    float spread() const { return m_spread; }
    void SetSpread(float degrees) { m_spread = degrees; }
    // World units per second squared, in world space whatever the simulation space.
    Vector2 gravity() const { return m_gravity; }
    void SetGravity(Vector2 acceleration) { m_gravity = acceleration; }

    // Over a particle's life, its age over its lifetime from 0 to 1: its start size times the size
    // curve; its start colour times the colour running from `start` to `end`, its alpha also times the
    // alpha curve.
    const AnimationCurve& sizeOverLifetime() const { return m_sizeOverLifetime; }
    void SetSizeOverLifetime(AnimationCurve curve) { m_sizeOverLifetime = std::move(curve); }
    void SetColorOverLifetime(Color start, Color end);
    const AnimationCurve& alphaOverLifetime() const { return m_alphaOverLifetime; }
    void SetAlphaOverLifetime(AnimationCurve curve) { m_alphaOverLifetime = std::move(curve); }

    // Emission: off, a playing system runs its time on but makes no particles.
    bool emissionEnabled() const { return m_emissionEnabled; }
    void SetEmissionEnabled(bool value) { m_emissionEnabled = value; }
    float rateOverTime() const { return m_rateOverTime; }
    void SetRateOverTime(float perSecond) { m_rateOverTime = perSecond; }
    const std::vector<Burst>& bursts() const { return m_bursts; }
    void SetBursts(std::vector<Burst> bursts) { m_bursts = std::move(bursts); }

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }

    // Starts a run from its beginning; the live particles stay. Nothing while already playing.
    void Play();
    // Ends the run; with StopEmittingAndClear the live particles go too.
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear();
    // Makes `count` particles now, playing or not (as many as the pool has room for).
    void Emit(int count);
    // Advances the system by `seconds`; the frame loop does this every frame with the game's frame time.
    void Simulate(float seconds);

    bool isPlaying() const { return m_playing; }
    bool isEmitting() const { return m_playing && m_emissionEnabled; }
    // Playing, or particles still alive.
    bool IsAlive() const { return m_playing || m_count > 0; }
    int particleCount() const { return m_count; }
    // Seconds into the current run.
    float time() const { return m_time; }

    // The live particles as they are drawn, index from 0 to particleCount() - 1.
    Vector3 GetParticlePosition(int index) const;
    float GetParticleSize(int index) const;
    Color GetParticleColor(int index) const;

    // Called once a stopped system has no live particle left.
    std::function<void()> OnParticleSystem_Stopped;

    const Sprite* drawSprite() const override { return m_sprite.get(); }
    // Counting also takes the emitter's present place, which the quads that follow are drawn from.
    int quadCount() const override;
    WorldQuad GetWorldQuad(int index) const override;

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vector2 position;  // in the simulation space
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color;
    };
    // The emitter's transform as an affine map of the plane: world = origin + axisX * x + axisY * y.
    struct Frame {
        Vector3 origin;
        Vector2 axisX{1.0f, 0.0f};
        Vector2 axisY{0.0f, 1.0f};
        Vector2 Apply(Vector2 local) const { return origin.xy() + axisX * local.x + axisY * local.y; }
        Vector2 ApplyLinear(Vector2 local) const { return axisX * local.x + axisY * local.y; }
    };

    Frame CurrentFrame() const;
    void AdvanceParticles(float seconds);
    void AdvanceRun(float seconds);
    void EmitOver(float from, float to, float seconds);
    void EmitOne(const Frame& frame);
    void EndRun();
    void NotifyIfPlayedOut();
    float NormalizedAge(const Particle& p) const { return p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f; }

    float m_duration = 5.0f;
    bool m_loop = true;
    bool m_playOnAwake = true;
    int m_maxParticles = 1000;
    ParticleSystemSimulationSpace m_space = ParticleSystemSimulationSpace::Local;
    Range m_startLifetime{5.0f, 5.0f};
    Range m_startSpeed{5.0f, 5.0f};
    Range m_startSize{1.0f, 1.0f};
    Color m_startColor;
    float m_shapeRadius = 0.0f;
    float m_emitAngle = 0.0f;
    float m_spread = 0.0f;
    Vector2 m_gravity;
    AnimationCurve m_sizeOverLifetime = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Color m_colorStart;
    Color m_colorEnd;
    AnimationCurve m_alphaOverLifetime = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    bool m_emissionEnabled = true;
    float m_rateOverTime = 10.0f;
    std::vector<Burst> m_bursts;
    std::shared_ptr<Sprite> m_sprite;

    std::vector<Particle> m_pool;  // live particles first; made at the first emission
    int m_count = 0;
    bool m_playing = false;
    bool m_playedOutPending = false;  // stopped, and the notification not yet given
    float m_time = 0.0f;
    float m_rateCarry = 0.0f;  // the fraction of a particle owed to the next frame
    mutable Frame m_drawFrame;
};

}  // namespace engine
