/*
 * Draws random numbers from one generator kept in the engine context, so seeding it affects both
 * ranges and value().
 */
#include "engine/core/Random.h"

#include "engine/core/EngineContext.h"

#include <random>

namespace engine {
namespace {

struct RandomState {
    std::mt19937 engine{std::random_device{}()};
};

std::mt19937& Engine() { return EngineContext::Get<RandomState>().engine; }

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range gives its lower bound.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Closed interval: nextafter makes the upper end reachable.
    return std::uniform_real_distribution<float>(minInclusive, std::nextafter(maxInclusive, maxInclusive + 1.0f))(Engine());
}

float Random::value() { return Range(0.0f, 1.0f); }

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

}  // namespace engine
