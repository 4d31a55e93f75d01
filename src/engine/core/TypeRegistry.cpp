/*
 * Keeps, for each name, the concrete classes registered under it, and makes instances on request.
 * A name is resolved by trying its classes in the order of registration until the caller's
 * `family` test accepts an instance. `Names` filters by the same trial, so it builds objects
 * merely to list what `Make` can deliver.
 */
#include "engine/core/TypeRegistry.h"

namespace Stage {

TypeRegistry& TypeRegistry::Add(std::string_view name, const TypeInfo& type) {
    if (!type.CanMake()) throw std::logic_error(std::string(name) + " is abstract: only concrete types are registered");
    std::vector<const TypeInfo*>& namesakes = m_types[name];
    // The view is stored, not its text, so the characters behind `name` must outlive the registry.
    if (namesakes.empty()) m_names.push_back(name);
    namesakes.push_back(&type);
    return *this;
}

std::unique_ptr<Entity> TypeRegistry::Make(std::string_view name, Caster family) const {
    const auto found = m_types.find(name);
    if (found == m_types.end()) return nullptr;
    for (const TypeInfo* type : found->second) {
        // A namesake that `family` turns down is constructed and destroyed before the next is
        // tried.
        if (std::unique_ptr<Entity> entity = type->Make(); family(*entity)) return entity;
    }
    return nullptr;
}

std::unique_ptr<Entity> TypeRegistry::MakeNamedBy(const Node& node, std::string_view name, Caster family,
                                                  std::string_view familyName) const {
    std::unique_ptr<Entity> entity = Make(name, family);
    if (!entity) node.FailUnknown(fmt::format("{} type", familyName), name, Names(family));
    return entity;
}

std::vector<std::string_view> TypeRegistry::Names(Caster family) const {
    std::vector<std::string_view> names = m_names;
    std::erase_if(names, [&](std::string_view name) { return !Make(name, family); });
    return names;
}

}  // namespace Stage
