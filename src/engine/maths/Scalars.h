#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Stage {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

// Unlike std::clamp, defined for a reversed range; a NaN gives `min`.
template <class Number>
constexpr Number Clamp(Number value, std::type_identity_t<Number> min, std::type_identity_t<Number> max) {
    return value > min ? (value > max ? max : value) : min;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// How much of `duration` has passed, 0..1. What takes no time is over at once.
constexpr float Progress(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

inline bool Approximately(float a, float b) {
    constexpr float relativeTolerance = 1e-6f;
    return std::abs(a - b) <= relativeTolerance * std::max(std::abs(a), std::abs(b));
}

// Wraps into 0..length.
inline float Repeat(float value, float length) {
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// Rounds half to even.
inline float Round(float value) {
    return std::nearbyint(value);
}

// Drops the fraction. Saturates where a cast would be undefined; a NaN gives 0.
inline int ToInt(float value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}
inline int RoundToInt(float value) {
    return ToInt(Round(value));
}
inline int FloorToInt(float value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

}  // namespace Stage
