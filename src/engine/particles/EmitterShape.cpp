/*
 * Picks a birth place and a heading for a particle, drawing both from the caller's generator.
 */
#include "engine/particles/EmitterShape.h"

#include "engine/Stage.h"

namespace Stage {
namespace {

Vec3 Strayed(const Vec3& direction, float spread, RandomGenerator& random) {
    if (spread <= 0) return direction;
    const Vec2 stray = random.InsideUnitCircle() * spread;
    // The stray's length is the angle and its direction the axis: with spread 30, a point halfway
    // out tilts the heading by 15 degrees.
    return LookRotation(direction) * AngleAxis(Length(stray), Vec3(stray, 0)) * Axis::forward;
}

}  // namespace

void EmitterShape::Describe(Type<EmitterShape>& type) {
    type.Field("kind", &EmitterShape::kind)
        .AsShorthand()
        .Field("scale", &EmitterShape::scale)
        .Field("forward", &EmitterShape::forward)
        .Field("spread", &EmitterShape::spread);
}

Ray EmitterShape::Pick(RandomGenerator& random) const {
    Vec3 place;
    switch (kind) {
        case Kind::Point: break;
        case Kind::Box: place = Vec3{random.Value(), random.Value(), random.Value()} * 2.f - 1.f; break;
        case Kind::Sphere: place = random.InsideUnitSphere(); break;
        case Kind::Disc: place = Vec3(random.InsideUnitCircle(), 0); break;
    }
    const bool outwards = kind == Kind::Sphere || kind == Kind::Disc;
    // The places above reach 1 either way, so half the scale makes it the whole size: a box of
    // scale 4 runs from -2 to 2.
    return {place * scale / 2.f, Strayed(Normalized(outwards ? place : forward), spread, random)};
}

}  // namespace Stage
