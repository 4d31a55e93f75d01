#pragma once

#include <string_view>
#include <vector>

#include "engine/maths/Curve.h"

namespace Stage {

class Node;

// A number that is written as a map's key or inside a text. Throws `ContentError`.
double NumberIn(std::string_view text, const Node& where);

// The curves, one for each axis of the values, that a clip's keys describe: a constant, a list spread evenly over
// `length` or a map from times to values, smooth unless wrapped in `{linear: ...}` or `{step: ...}`. In a loop, the
// last key leads back to the first. Throws `ContentError`.
std::vector<Curve> ReadKeys(const Node& node, float length, bool loop);

}  // namespace Stage
