#pragma once

#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Plays one looping clip on its object's transform and keeps named float parameters. The clip starts
// at the normalised time held by the parameter "offset", so that like objects need not move in step.
class Animator : public Component {
public:
    enum class Property : std::int32_t { LocalScaleX, LocalScaleY, LocalRotationZ, LocalPositionX, LocalPositionY };

    // One property driven by a curve over the clip's normalised time 0..1.
    struct Track {
        Property property = Property::LocalScaleX;
        AnimationCurve curve;
    };

    static constexpr const char* kOffsetParameter = "offset";

    void SetFloat(const std::string& name, float value) { m_parameters[name] = value; }
    // 0 for a parameter never set.
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const { return m_parameters.contains(name); }

    // Replaces the clip; it starts on the next Update. A length that is not positive leaves no clip.
    void SetClip(float lengthSeconds, std::vector<Track> tracks);
    // Starts the clip over from "offset" on the next Update.
    void Play() { m_starting = true; }
    float length() const { return m_length; }
    float normalizedTime() const { return m_normalizedTime; }

    void Update() override;

private:
    void Apply() const;

    std::unordered_map<std::string, float> m_parameters;
    float m_length = 0.0f;
    std::vector<Track> m_tracks;
    float m_normalizedTime = 0.0f;
    bool m_starting = true;
};

}  // namespace engine
