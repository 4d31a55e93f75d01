#pragma once

#include <stdexcept>

#include "engine/core/RunState.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Stage {

// How a layer reaches one above it: it declares an abstract entity, and the higher layer lists a class derived from
// that among its types. Answers the run's one instance of the class that was listed last; throws when there is none.
template <std::derived_from<Entity> Interface>
Interface& ImplementationOf() {
    static RunState<std::unique_ptr<Entity>> instance;
    if (!*instance) {
        const TypeRegistry& types = Runtime::Current().Types();
        const std::vector<std::string_view> names = types.Names(&CastTo<Interface>);
        if (names.empty()) throw std::logic_error(fmt::format("No registered type is a {}", TypeName<Interface>()));
        *instance = types.Make(names.back(), &CastTo<Interface>);
    }
    return static_cast<Interface&>(**instance);
}

}  // namespace Stage
