/*
 * Copies curves to and from their stored keys, one by one in the same order; the engine's slopes
 * are the stored tangents, and no other key data is carried over.
 */
#include "toolkit/utilities/SerializableValues.h"

namespace Custom::Serialization {

Stage::Curve SerializableAnimationCurve::Curve() const {
    std::vector<Stage::Curve::Key> keys;
    for (const Key& key : m_keys) keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    return Stage::Curve(std::move(keys));
}

void SerializableAnimationCurve::SetCurve(const Stage::Curve& curve) {
    m_keys.clear();
    for (const Stage::Curve::Key& key : curve.Keys())
        m_keys.push_back({key.time, key.value, key.inSlope, key.outSlope});
}

}  // namespace Custom::Serialization
