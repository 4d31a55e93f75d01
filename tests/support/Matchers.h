/*
 * Lets tests compare vectors and colours by distance and print them readably. Each `PrintTo`
 * stands in the namespace of its type, because GoogleTest finds it through the argument.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/maths/Maths.h"

namespace glm {

template <int size>
void PrintTo(const vec<size, float>& vector, std::ostream* out) {
    for (int i = 0; i < size; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm

namespace Stage {

inline void PrintTo(const Color& color, std::ostream* out) {
    PrintTo(color.Channels(), out);
}

}  // namespace Stage

namespace Testing {

// Limits the length of the difference, not each component: being 0.3 off in x and 0.4 in y counts
// as 0.5.
template <int size>
auto Near(const Stage::Vector<size>& expected, float tolerance = 1e-3f) {
    return testing::ResultOf(
        "distance from " + testing::PrintToString(expected),
        [expected](const Stage::Vector<size>& actual) { return Stage::Distance(actual, expected); },
        testing::Le(tolerance));
}

inline auto Near(const Stage::Color& expected, float tolerance = 0.02f) {
    return testing::Property(&Stage::Color::Channels, Near(expected.Channels(), tolerance));
}

}  // namespace Testing
