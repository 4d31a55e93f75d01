#pragma once

#include <vector>

namespace Stage {

// A value over time: Hermite keys, held flat beyond both ends. Without keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;  // an infinite slope makes its segment a step
        float outSlope = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    // These two choose the keys' slopes: straight segments, or a smooth line that never overshoots a key.
    static Curve StraightThrough(std::vector<Key> keys);
    static Curve SmoothThrough(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }
    float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> m_keys;
};

}  // namespace Stage
