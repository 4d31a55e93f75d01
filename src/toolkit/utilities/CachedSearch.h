#pragma once

#include "engine/core/RunState.h"
#include "engine/core/Search.h"

namespace Helper::Utilities {

// The first component of a class in the loaded scenes, kept for as long as it lives. Empty when there is none.
template <class T>
Stage::Ref<T> FindCached(Stage::RunState<Stage::Ref<T>>& cache) {
    if (!*cache) *cache = Stage::FindComponent<T>();
    return *cache;
}

}  // namespace Helper::Utilities
