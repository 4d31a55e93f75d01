#pragma once

#include <memory>

namespace Stage {

// Something loaded from the content folder, or made in its likeness. It lasts while anything holds it.
template <class T>
using Resource = std::shared_ptr<T>;

}  // namespace Stage
