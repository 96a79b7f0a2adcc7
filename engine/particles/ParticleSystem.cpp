/*
 * Steps a pool of particles whose live ones fill the first m_count slots. Simulate first ages and
 * moves the particles already there, then runs the clock and emits, so a particle born in a step
 * first moves in the next one; last, it reports a finished run once nothing is left alive. Drawing
 * reads the same pool: quadCount stores the emitter's frame and GetWorldQuad uses it, so the count
 * must be asked for before the quads.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMinDuration = 0.01f;  // a shorter run would spin the run loop on a long frame

// The ends are put in order first, so a range given backwards draws from the same span.
float Draw(ParticleSystem::Range range) {
    return Random::Range(std::min(range.min, range.max), std::max(range.min, range.max));
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The solution x of axisX * x.x + axisY * x.y = v; zero when the axes are degenerate (a zero scale).
Vector2 SolveLinear(Vector2 axisX, Vector2 axisY, Vector2 v) {
    // Cramer's rule: with the axes (2, 0) and (0, 4) and v = (2, 4), det is 8 and the solution is
    // (8 / 8, 8 / 8) = (1, 1).
    const float det = axisX.x * axisY.y - axisX.y * axisY.x;
    if (std::fabs(det) < 1e-12f) return {};
    return {(v.x * axisY.y - v.y * axisY.x) / det, (axisX.x * v.y - axisX.y * v.x) / det};
}

}  // namespace

void ParticleSystem::SetDuration(float seconds) { m_duration = std::max(seconds, kMinDuration); }

void ParticleSystem::SetMaxParticles(int count) {
    m_maxParticles = std::max(count, 0);
    // The swap releases the old memory, which clear() would keep; EmitOne makes the pool again at
    // the next birth.
    std::vector<Particle>().swap(m_pool);
    m_count = 0;
}

void ParticleSystem::SetColorOverLifetime(Color start, Color end) {
    m_colorStart = start;
    m_colorEnd = end;
}

void ParticleSystem::Play() {
    if (m_playing) return;
    m_playing = true;
    m_playedOutPending = false;  // a new run: the stop before it is not reported any more
    m_time = 0.0f;
    // A fraction owed by the run before would otherwise bring this run's first particle forward.
    m_rateCarry = 0.0f;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    if (m_playing) EndRun();
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
}

// Only raises the flag; the listener is called from Simulate, not from inside Stop. Since Stop
// comes here only while playing, a second Stop reports nothing new.
void ParticleSystem::EndRun() {
    m_playing = false;
    m_playedOutPending = true;
}

void ParticleSystem::Clear() { m_count = 0; }

void ParticleSystem::Emit(int count) {
    // One frame serves the whole batch, as the emitter does not move between these births.
    const Frame frame = CurrentFrame();
    for (int i = 0; i < count; ++i) EmitOne(frame);
}

void ParticleSystem::OnEnable() {
    if (m_playOnAwake) Play();
}

void ParticleSystem::LateUpdate() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float seconds) {
    if (seconds > 0.0f) {
        AdvanceParticles(seconds);
        if (m_playing) AdvanceRun(seconds);
    }
    // Outside the time test, so a stopped and cleared system is reported even on a step of zero
    // seconds.
    NotifyIfPlayedOut();
}

// Ages and moves the live particles, keeping them in birth order so that the newest are drawn on top.
void ParticleSystem::AdvanceParticles(float seconds) {
    Vector2 gravity = m_gravity;
    if (m_space == ParticleSystemSimulationSpace::Local && (gravity.x != 0.0f || gravity.y != 0.0f)) {
        const Frame frame = CurrentFrame();
        // Local velocities pass through the emitter's axes when drawn, so gravity is taken back
        // through them first. For an emitter turned by 90 degrees, with axes (0, 1) and (-1, 0), a
        // world gravity of (0, -10) becomes (-10, 0) locally.
        gravity = SolveLinear(frame.axisX, frame.axisY, gravity);
    }
    const Vector2 dv = gravity * seconds;
    int kept = 0;
    for (int i = 0; i < m_count; ++i) {
        Particle& p = m_pool[static_cast<std::size_t>(i)];
        p.age += seconds;
        if (p.age >= p.lifetime) continue;
        // Velocity changes before position, so the move already includes this step's gravity.
        p.velocity += dv;
        p.position += p.velocity * seconds;
        // Survivors slide down over the dead, which closes the gaps without changing their order.
        if (kept != i) m_pool[static_cast<std::size_t>(kept)] = p;
        ++kept;
    }
    m_count = kept;
}

// Runs the clock of the run, emitting on the way; a looping run starts again at its end.
void ParticleSystem::AdvanceRun(float seconds) {
    // A long step is split at the end of the run: with a duration of 1, a time of 0.8 and a step
    // of 0.5, a looping system emits over [0.8, 1) and then over [0, 0.3).
    float remaining = seconds;
    for (;;) {
        const float left = m_duration - m_time;
        // Strictly less, so a step that lands exactly on the end finishes the run now instead of
        // in the next step.
        if (remaining < left) {
            EmitOver(m_time, m_time + remaining, remaining);
            m_time += remaining;
            return;
        }
        EmitOver(m_time, m_duration, left);
        remaining -= left;
        if (!m_loop) {
            m_time = m_duration;
            EndRun();
            return;
        }
        m_time = 0.0f;
    }
}

// Emission over the run's times [from, to): the rate's share of the span and the bursts inside it.
void ParticleSystem::EmitOver(float from, float to, float seconds) {
    // Leaves before the carry grows: time and bursts that pass while emission is off are not made
    // up later.
    if (!m_emissionEnabled) return;
    m_rateCarry += std::max(m_rateOverTime, 0.0f) * seconds;
    // At 10 per second a step of 0.25 owes 2.5: two are born and 0.5 is carried, so the next such
    // step makes three.
    int count = static_cast<int>(m_rateCarry);
    m_rateCarry -= static_cast<float>(count);
    // The half-open span fires a burst on a step boundary once. A burst at time 0 belongs to the
    // start of the run, and one at the full duration does not fire.
    for (const Burst& burst : m_bursts)
        if (burst.time >= from && burst.time < to) count += std::max(burst.count, 0);
    if (count > 0) Emit(count);
}

void ParticleSystem::EmitOne(const Frame& frame) {
    if (m_pool.size() != static_cast<std::size_t>(m_maxParticles)) m_pool.resize(static_cast<std::size_t>(m_maxParticles));
    // A full pool drops the new particle; no older one is replaced.
    if (m_count >= m_maxParticles) return;
    Vector2 start;
    if (m_shapeRadius > 0.0f) {
        // sqrt keeps the points evenly spread over the disc instead of crowding its centre
        const float r = m_shapeRadius * std::sqrt(Random::value());
        start = Vector3::RotateZ({r, 0.0f, 0.0f}, Random::Range(0.0f, 360.0f)).xy();
    }
    const float spread = std::fabs(m_spread);
    const float angle = m_emitAngle + Random::Range(-spread, spread);
    const Vector2 velocity = Vector3::RotateZ({0.0f, 1.0f, 0.0f}, angle).xy() * Draw(m_startSpeed);

    Particle& p = m_pool[static_cast<std::size_t>(m_count++)];
    p.age = 0.0f;
    p.lifetime = Draw(m_startLifetime);
    p.size = Draw(m_startSize);
    p.color = m_startColor;
    if (m_space == ParticleSystemSimulationSpace::World) {
        p.position = frame.Apply(start);
        // A velocity is a direction, so it is turned and scaled by the axes but not shifted by the
        // origin.
        p.velocity = frame.ApplyLinear(velocity);
        // Taken out of the emitter, a particle keeps the size the emitter's scale gave it at birth.
        p.size *= (frame.axisX.magnitude() + frame.axisY.magnitude()) * 0.5f;
    } else {
        // Kept in the emitter's space and mapped when drawn, so these particles follow the emitter
        // as it moves.
        p.position = start;
        p.velocity = velocity;
    }
}

void ParticleSystem::NotifyIfPlayedOut() {
    if (!m_playedOutPending || m_count > 0) return;
    // Lowered before the call, so a listener that plays, stops or simulates the system again does
    // not get the same stop twice.
    m_playedOutPending = false;
    auto callback = OnParticleSystem_Stopped;  // the listener may replace itself
    if (callback) callback();
}

ParticleSystem::Frame ParticleSystem::CurrentFrame() const {
    const Transform* t = transform();
    Frame frame;
    frame.origin = t->position();
    // Subtracting the origin leaves only the turn and scale that the transform gives a unit step.
    frame.axisX = (t->TransformPoint({1.0f, 0.0f, 0.0f}) - frame.origin).xy();
    frame.axisY = (t->TransformPoint({0.0f, 1.0f, 0.0f}) - frame.origin).xy();
    return frame;
}

Vector3 ParticleSystem::GetParticlePosition(int index) const {
    if (index < 0 || index >= m_count) return {};
    const Frame frame = CurrentFrame();
    const Vector2 at = m_pool[static_cast<std::size_t>(index)].position;
    const Vector2 world = m_space == ParticleSystemSimulationSpace::World ? at : frame.Apply(at);
    return {world.x, world.y, frame.origin.z};
}

float ParticleSystem::GetParticleSize(int index) const {
    if (index < 0 || index >= m_count) return 0.0f;
    const Particle& p = m_pool[static_cast<std::size_t>(index)];
    return p.size * m_sizeOverLifetime.Evaluate(NormalizedAge(p));
}

Color ParticleSystem::GetParticleColor(int index) const {
    if (index < 0 || index >= m_count) return Color::clear();
    const Particle& p = m_pool[static_cast<std::size_t>(index)];
    const float t = NormalizedAge(p);
    Color c = Multiply(p.color, Color::Lerp(m_colorStart, m_colorEnd, t));
    c.a *= m_alphaOverLifetime.Evaluate(t);
    return c;
}

int ParticleSystem::quadCount() const {
    m_drawFrame = CurrentFrame();
    return m_count;
}

Renderer::WorldQuad ParticleSystem::GetWorldQuad(int index) const {
    if (index < 0 || index >= m_count) return {};
    const Particle& p = m_pool[static_cast<std::size_t>(index)];
    const Rect rect = m_sprite ? m_sprite->rect() : Rect(0, 0, 1, 1);
    const float halfW = GetParticleSize(index) * 0.5f;
    // The size is the width: a size of 2 with a sprite of 100 by 50 gives halves of 1 and 0.5.
    const float halfH = rect.width > 0.0f ? halfW * rect.height / rect.width : halfW;
    const Color tint = Multiply(GetParticleColor(index), color());
    const float z = m_drawFrame.origin.z;
    auto corner = [&](float dx, float dy) {
        // The corner is offset before the mapping, so local quads turn and scale with the emitter
        // while world quads stay upright.
        const Vector2 at = p.position + Vector2{dx, dy};
        const Vector2 world = m_space == ParticleSystemSimulationSpace::World ? at : m_drawFrame.Apply(at);
        return Vector3{world.x, world.y, z};
    };
    return {corner(-halfW, -halfH), corner(halfW, -halfH), corner(-halfW, halfH), tint};
}

}  // namespace engine
