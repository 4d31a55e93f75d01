#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

// Questions about the classes that the layers have registered. `Base` is a class or an interface.
namespace Helper::Utilities::AppUtility {

// Their names: layer by layer, and within a layer in the order of definition.
template <class Base>
std::vector<std::string_view> GetAllSubClassOf() {
    return Stage::Runtime::Current().Types().Names(&Stage::CastTo<Base>);
}

// Null when no subclass has that name.
template <class Base>
std::unique_ptr<Base> CreateSubClassOf(std::string_view name) {
    std::unique_ptr<Stage::Entity> made = Stage::Runtime::Current().Types().Make(name, &Stage::CastTo<Base>);
    return std::unique_ptr<Base>(dynamic_cast<Base*>(made.release()));
}

// A new instance of each, in the same order.
template <class Base>
std::vector<std::unique_ptr<Base>> GetSubClassInstancesOf() {
    std::vector<std::unique_ptr<Base>> instances;
    for (const std::string_view name : GetAllSubClassOf<Base>()) instances.push_back(CreateSubClassOf<Base>(name));
    return instances;
}

}  // namespace Helper::Utilities::AppUtility
