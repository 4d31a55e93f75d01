#pragma once

#include <unordered_map>

#include "engine/core/Type.h"

namespace Stage {

// The classes that data may name: components, actions and other attachments.
class TypeRegistry {
public:
    // Under their class names, without namespaces. A component and an action may share a name.
    template <class... T>
    TypeRegistry& Add() {
        (Add(TypeName<T>(), TypeOf<T>()), ...);
        return *this;
    }
    // For the second of two classes of one family that have the same name.
    TypeRegistry& Add(std::string_view name, const TypeInfo& type);

    // A new instance of the class of that name which `family` accepts; null when there is none.
    std::unique_ptr<Entity> Make(std::string_view name, Caster family) const;
    // The same for a name that data gives: one that is unknown is a mistake at `node`.
    std::unique_ptr<Entity> MakeNamedBy(const Node& node, std::string_view name, Caster family,
                                        std::string_view familyName) const;
    // In the order in which they were added.
    std::vector<std::string_view> Names(Caster family) const;

private:
    std::vector<std::string_view> m_names;
    std::unordered_map<std::string_view, std::vector<const TypeInfo*>> m_types;
};

}  // namespace Stage
