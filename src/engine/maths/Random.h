#pragma once

#include <cstdint>

#include "engine/maths/Vectors.h"

namespace Stage {

// A small generator that gives the same numbers on every platform. Copying it saves its state.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0);

    std::uint32_t Bits();
    int Range(int min, int max);        // max excluded; `min` for an empty range
    float Range(float min, float max);  // max included
    float Value();                      // 0..1
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    bool operator==(const RandomGenerator&) const = default;

private:
    std::uint64_t m_state;
};

// The run's shared generator, seeded by the runtime's seed.
namespace Random {

RandomGenerator& Shared();
// A generator of its own, also decided by the run's seed, for what must not disturb the shared one.
RandomGenerator Independent();

inline int Range(int min, int max) {
    return Shared().Range(min, max);
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}
inline float Value() {
    return Shared().Value();
}
inline Vec2 InsideUnitCircle() {
    return Shared().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Shared().InsideUnitSphere();
}

}  // namespace Random
}  // namespace Stage
