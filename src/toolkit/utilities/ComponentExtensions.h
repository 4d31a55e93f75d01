#pragma once

#include "engine/core/Object.h"

// Both searches take inactive objects in, and start from a component or an object.
namespace Wendrake::ComponentExtensions {

// On the object itself, else below it, depth first.
template <class T>
Stage::Ref<T> GetComponentInChildrenRecursively(const auto& from) {
    return from.template GetComponentInChildren<T>(Stage::Inactive::Include);
}

// In the object's own subtree, else in its parent's, and so on up to the root.
template <class T>
Stage::Ref<T> GetNearestComponent(const auto& from) {
    for (Stage::Ref<Stage::Transform> top = &from.GetTransform(); top; top = top->Parent()) {
        if (const auto found = GetComponentInChildrenRecursively<T>(*top)) return found;
    }
    return {};
}

}  // namespace Wendrake::ComponentExtensions
