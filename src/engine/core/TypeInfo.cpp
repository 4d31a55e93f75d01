/*
 * Answers questions about a described class by joining its own entries with those of its bases.
 * `Type` fills it in while building. Instances travel as untyped pointers, so each step up to a
 * base goes through `m_toBase`, since a base part may lie at another address. Lists of fields
 * start with the base, while lookups start with the class itself, so its own names hide inherited
 * ones.
 */
#include "engine/core/TypeInfo.h"

namespace Stage {

std::string_view TypeInfo::Shorthand() const {
    return m_shorthand.empty() && m_base ? m_base->Shorthand() : m_shorthand;
}

std::unique_ptr<Entity> TypeInfo::Make() const {
    // `Type::Build` sets a maker only for entities that can be default-constructed; for the others
    // this throws.
    if (!m_make) throw std::logic_error(std::string(m_name) + " cannot be made from its description");
    std::unique_ptr<Entity> entity = m_make();
    Stamp(*entity);
    return entity;
}

// `instance` must point to exactly the described class, as the locators cast it back without a
// check. The results point into `m_fields`, so they depend on this description staying in place.
std::vector<BoundField> TypeInfo::Fields(void* instance) const {
    std::vector<BoundField> fields = m_base ? m_base->Fields(m_toBase(instance)) : std::vector<BoundField>();
    fields.reserve(fields.size() + m_fields.size());
    for (const Field& field : m_fields) fields.push_back({&field, field.locate(instance, field.member)});
    return fields;
}

BoundField TypeInfo::FindField(void* instance, std::string_view name) const {
    for (const Field& field : m_fields) {
        if (field.name == name) return {&field, field.locate(instance, field.member)};
    }
    return m_base ? m_base->FindField(m_toBase(instance), name) : BoundField();
}

void TypeInfo::CopyFields(const void* original, void* copy, const Links& links) const {
    void* source = const_cast<void*>(original);  // only to work out addresses
    if (m_base) m_base->CopyFields(m_toBase(source), m_toBase(copy), links);
    for (const Field& field : m_fields) {
        field.type->copy(field.locate(source, field.member), field.locate(copy, field.member), links);
    }
}

std::vector<const Operation*> TypeInfo::Operations() const {
    std::vector<const Operation*> operations;
    for (const TypeInfo* type = this; type; type = type->m_base) {
        // The class's own operations come first. Overloads and names repeated in a base are all
        // listed.
        for (const Operation& operation : type->m_operations) operations.push_back(&operation);
    }
    return operations;
}

const Operation* TypeInfo::FindOperation(std::string_view name, const std::type_info* passed) const {
    for (const TypeInfo* type = this; type; type = type->m_base) {
        for (const Operation& operation : type->m_operations) {
            if (operation.name == name && operation.Takes(passed)) return &operation;
        }
    }
    // When nothing of that name takes the passed type, a second search asks with null instead.
    // That one passes null itself, so it goes no deeper.
    return passed ? FindOperation(name, nullptr) : nullptr;
}

bool TypeInfo::IsA(std::string_view name) const {
    return m_name == name || (m_base && m_base->IsA(name));
}

void TypeInfo::AddField(std::string_view name, const ValueType& type, ErasedMember member,
                        void* (*locate)(void*, const ErasedMember&)) {
    // Appended last, because `Required`, `Annotate` and `AsShorthand` act on the last entry and so
    // must directly follow their field.
    m_fields.push_back({name, &type, member, locate, {}});
}

void TypeInfo::AddOperation(const Operation& operation) {
    m_operations.push_back(operation);
}

BoundField FindField(Entity& entity, std::string_view name) {
    // An entity without a description gives the same empty result as an unknown name.
    return entity.Description() ? entity.Description()->FindField(InstanceOf(entity), name) : BoundField();
}

}  // namespace Stage
