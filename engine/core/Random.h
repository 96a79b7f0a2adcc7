#pragma once

#include <cstdint>

namespace engine {

// The game's random source: integer ranges exclude the upper bound, real ranges include both ends.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // in [0, 1]
    static void InitState(std::uint32_t seed);
};

}  // namespace engine
