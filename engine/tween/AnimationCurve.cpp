/*
 * Builds and samples keyframe curves. The constructor sorts the keys and AddKey inserts in order,
 * and Evaluate depends on that order for its binary search. The factory functions only choose two
 * keys and their tangents, leaving the interpolation to Evaluate.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {
namespace {

bool EarlierThan(float time, const Keyframe& key) { return time < key.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    // Stable, so keys that share a time keep the order they were given in.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(Keyframe key) {
    // Goes after keys of equal time: adding time 1 to keys at 0, 1, 1, 2 returns index 3.
    const auto index = std::upper_bound(m_keys.begin(), m_keys.end(), key.time, EarlierThan) - m_keys.begin();
    m_keys.insert(m_keys.begin() + index, key);
    return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // For a time strictly between the first and last keys, next has a key before it and is never
    // end.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time, EarlierThan);
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // The Hermite basis; tangents are slopes per unit of time, so they scale with the span.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // EaseInOut(0, 0, 2, 10) at time 0.5 has s = 0.25 and h01 = 0.15625; the other terms are zero,
    // giving 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
