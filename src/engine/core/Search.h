#pragma once

#include "engine/core/ComponentLookup.h"

// Searches over all loaded scenes, in their order and in hierarchy order, then over the objects kept across loads.
// Each walks the hierarchy: keep the answer rather than asking every frame.
namespace Stage {

// `T` is a component class or an interface.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    return Detail::FindOne<T>(nullptr, Detail::Reach::Everywhere, inactive);
}
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    return Detail::FindAll<T>(nullptr, Detail::Reach::Everywhere, inactive);
}

// By a name, a path that starts at any object ("Menu/Play") or one that starts at a root ("/Canvas/Menu").
Ref<Object> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);

// Among the active objects.
Ref<Object> FindTagged(std::string_view tag);

}  // namespace Stage
