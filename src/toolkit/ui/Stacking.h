#pragma once

#include "engine/maths/Curve.h"

namespace Stage {
class RectTransform;
}

// What lists and stacks of entries share.
namespace Helper::UI::Stacking {

// Slides an entry up or down, from where it is, until it hangs `depth` below its anchor.
void SlideTo(Stage::RectTransform& entry, float depth, float duration, const Stage::Curve& curve);

}  // namespace Helper::UI::Stacking
