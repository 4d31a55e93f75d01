#pragma once

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace Stage {

// In hierarchy order, inactive objects included. It also works on a scene that is still being read.
template <class T>
std::vector<Ref<T>> FindComponentsIn(const Scene& scene) {
    std::vector<Ref<T>> all;
    for (const Transform* root : scene.Roots()) {
        const std::vector<Ref<T>> found = root->GetComponentsInChildren<T>(Inactive::Include);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

}  // namespace Stage
