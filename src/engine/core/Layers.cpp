/*
 * Turns layer names into indices and back by their position in the settings' list, looked up
 * afresh on each call, so reordering that list changes what a stored index means.
 */
#include "engine/core/Layers.h"

#include "engine/assets/GameSettings.h"
#include "engine/core/Runtime.h"

namespace Stage {

Layer Layer::Named(std::string_view name) {
    const std::vector<std::string>& names = Runtime::Current().Settings().layers;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument("There is no layer '" + std::string(name) + "'");
    return {static_cast<int>(found - names.begin())};
}

std::string_view Layer::Name() const {
    return Runtime::Current().Settings().layers.at(index);
}

}  // namespace Stage
