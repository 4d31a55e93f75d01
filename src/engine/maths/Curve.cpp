/*
 * Builds curves from keys and evaluates them. Construction sorts the keys by time, and both the
 * slope builders and the search in Evaluate depend on that order.
 */
#include "engine/maths/Curve.h"

#include <algorithm>
#include <cmath>

namespace Stage {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // Stable, so keys that share a time keep their given order and can form a jump.
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

Curve Curve::Constant(float value) {
    return Curve({Key{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return StraightThrough({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Slopes left at 0 make the curve start and end flat: from 0 to 1, a quarter of the time gives
    // about 0.16.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::StraightThrough(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    for (std::size_t i = 1; i < curve.m_keys.size(); ++i) {
        Key& from = curve.m_keys[i - 1];
        Key& to = curve.m_keys[i];
        from.outSlope = to.inSlope = SlopeBetween(from, to);
    }
    return curve;
}

Curve Curve::SmoothThrough(std::vector<Key> keys) {
    Curve curve = StraightThrough(std::move(keys));
    for (Key& key : curve.m_keys) {
        // The harmonic mean of the neighbouring slopes keeps every segment monotonic.
        const float product = key.inSlope * key.outSlope;
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. At a peak, a valley or a flat neighbour the product
        // is not positive, and the key becomes level.
        key.inSlope = key.outSlope = product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here rather than reaching the search.
    if (!(time > m_keys.front().time)) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;

    // The two checks above guarantee a key on either side, with `from` at or before the time and
    // `to` after it, so the span is never zero.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    const Key& from = next[-1];
    const Key& to = *next;
    if (std::isinf(from.outSlope) || std::isinf(to.inSlope)) return from.value;

    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - to.inSlope * t);
}

}  // namespace Stage
