/*
 * Advances a looping clip and writes its curves to the object's transform. SetClip or Play raises
 * m_starting, the next Update turns that into a start position taken from the offset parameter,
 * and later ones add frame time. Apply then samples the tracks in order, so a later track wins
 * over an earlier one on the same property.
 */
#include "engine/tween/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace engine {
namespace {

// Into [0, 1): a looping clip, and an offset outside the clip, land inside it.
float Wrap(float normalizedTime) {
    // floor also handles negatives: -0.25 becomes 0.75, and 2.25 becomes 0.25.
    const float wrapped = normalizedTime - std::floor(normalizedTime);
    return wrapped < 1.0f ? wrapped : 0.0f;  // a tiny negative time rounds up to 1
}

void SetProperty(Transform& t, Animator::Property property, float value) {
    Vector3 scale = t.localScale();
    Vector3 position = t.localPosition();
    switch (property) {
        case Animator::Property::LocalScaleX: t.SetLocalScale({value, scale.y, scale.z}); break;
        case Animator::Property::LocalScaleY: t.SetLocalScale({scale.x, value, scale.z}); break;
        case Animator::Property::LocalRotationZ: t.SetLocalRotationZ(value); break;
        case Animator::Property::LocalPositionX: t.SetLocalPosition({value, position.y, position.z}); break;
        case Animator::Property::LocalPositionY: t.SetLocalPosition({position.x, value, position.z}); break;
    }
}

}  // namespace

float Animator::GetFloat(const std::string& name) const {
    // find rather than operator[], which would insert the name and make HasParameter true.
    const auto found = m_parameters.find(name);
    return found == m_parameters.end() ? 0.0f : found->second;
}

void Animator::SetClip(float lengthSeconds, std::vector<Track> tracks) {
    // Written as a negation so that NaN is rejected as well.
    if (!(lengthSeconds > 0.0f)) {
        Log::Warning("Animator on '{}': clip length {} is not positive; no clip", gameObject()->name(), lengthSeconds);
        lengthSeconds = 0.0f;
        // With no tracks Update returns early and never divides by the zero length.
        tracks.clear();
    }
    m_length = lengthSeconds;
    m_tracks = std::move(tracks);
    m_starting = true;
}

void Animator::Update() {
    if (m_tracks.empty()) return;
    if (m_starting) {
        // Read here rather than at creation, so whatever set the offset on creation is seen.
        m_normalizedTime = Wrap(GetFloat(kOffsetParameter));
        m_starting = false;
    } else {
        // A 2 second clip at 0.9 with a 0.5 second frame reaches 1.15 and wraps to 0.15.
        m_normalizedTime = Wrap(m_normalizedTime + Time::deltaTime() / m_length);
    }
    Apply();
}

void Animator::Apply() const {
    Transform& t = *transform();
    for (const Track& track : m_tracks) SetProperty(t, track.property, track.curve.Evaluate(m_normalizedTime));
}

}  // namespace engine
