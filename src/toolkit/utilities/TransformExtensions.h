#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace Wendrake::TransformExtensions {

// The root of its hierarchy.
Stage::Transform& GetParentRecursively(Stage::Transform& transform);

// To its parent's origin, unturned and unscaled.
void Reset(Stage::Transform& transform);

// The first descendant of that name: the children first, then below each child by the same rule.
// With `toLower`, case does not matter.
Stage::Ref<Stage::Transform> FindRecursivly(const Stage::Transform& transform, std::string_view name,
                                            bool toLower = false);

void SetLayerRecursivly(Stage::Transform& transform, Stage::Layer layer);
void SetLayerRecursivly(Stage::Object& object, Stage::Layer layer);

}  // namespace Wendrake::TransformExtensions
