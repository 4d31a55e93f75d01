#pragma once

#include "engine/core/Object.h"

// Copies of objects and templates. Described fields are copied; references that point inside the original point inside
// the copy. A copy keeps the original's name, is placed first and comes alive then, if it is active.
namespace Stage {

// With the original's local pose; without a parent, as a root of the active scene.
Ref<Object> Copy(const Object& original, Ref<Transform> parent = {});
// At a pose in the world.
Ref<Object> Copy(const Object& original, const Vec3& position, const Quat& rotation, Ref<Transform> parent = {});

// The original that a file under "Templates/" describes. It never comes alive itself, and lasts for the run.
// Throws `ContentError`.
Object& LoadTemplate(std::string_view path);

}  // namespace Stage
