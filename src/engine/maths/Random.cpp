/*
 * Supplies the run's random numbers from two generators, both derived from the runtime's seed. One
 * is shared by all callers; the other only hands out seeds, so that making an independent
 * generator does not advance the shared sequence.
 */
#include "engine/maths/Random.h"

#include <bit>

#include "engine/core/RunState.h"
#include "engine/core/Runtime.h"

namespace Stage {
namespace {

struct Generators {
    RandomGenerator shared{Runtime::Current().Options().seed};
    RandomGenerator seeds{~Runtime::Current().Options().seed};
};
RunState<Generators> generators;

template <int size>
Vector<size> InsideUnitBall(RandomGenerator& generator) {
    Vector<size> point;
    // Points outside the ball are drawn again, which keeps the spread even but makes the number of
    // draws vary from call to call.
    do {
        for (int axis = 0; axis < size; ++axis) point[axis] = generator.Range(-1.f, 1.f);
    } while (SquaredLength(point) > 1);
    return point;
}

}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) : m_state(0) {
    Bits();
    m_state += seed;
    Bits();
}

// A permuted congruential generator.
std::uint32_t RandomGenerator::Bits() {
    // The output is computed from the state before the step, while the new state is kept for the
    // next call.
    const std::uint64_t state = m_state;
    m_state = state * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(static_cast<std::uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits down to the count: for 0 to 10, bits of 0x80000000 give 5. The result
    // stays below max.
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() * count >> 32));
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomGenerator::Value() {
    // A float represents 24 bits exactly, and dividing by the largest such number makes 1
    // reachable.
    constexpr std::uint32_t mantissa = (1u << 24) - 1;
    return static_cast<float>(Bits() & mantissa) / mantissa;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    return InsideUnitBall<2>(*this);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    return InsideUnitBall<3>(*this);
}

Vec3 RandomGenerator::OnUnitSphere() {
    // An evenly drawn height gives even coverage of the sphere, because bands of equal height have
    // equal area.
    const float height = Range(-1.f, 1.f);
    const float turn = Range(0.f, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

RandomGenerator& Random::Shared() {
    return generators->shared;
}

RandomGenerator Random::Independent() {
    return RandomGenerator(generators->seeds.Bits());
}

}  // namespace Stage
