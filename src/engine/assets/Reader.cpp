/*
 * Applies a node to the fields of a described instance. ReadFields tries the type's shorthand
 * first; failing that, it checks the keys of the map and then reads field by field, so an unknown
 * key fails before a field is written. Field readers get this Reader passed back, so references
 * inside nested values reach a derived class's Resolve.
 */
#include "engine/assets/Reader.h"

#include "engine/assets/Templates.h"
#include "engine/core/Object.h"
namespace Stage {
namespace {

void CheckKeys(const Node& node, const TypeInfo& type, const std::vector<BoundField>& fields,
               std::string_view ignoredKey) {
    const auto nameOf = [](const BoundField& bound) { return bound.field->name; };
    for (const Node& entry : node.Entries()) {
        if (entry.Key() == ignoredKey || std::ranges::find(fields, entry.Key(), nameOf) != fields.end()) continue;
        std::vector<std::string_view> names;
        std::ranges::transform(fields, std::back_inserter(names), nameOf);
        entry.FailUnknown(fmt::format("{} field", type.Name()), entry.Key(), names);
    }
}

// Anything but a map of fields. A scene event's single call is a map too, and is known by its key.
bool IsOneValue(const Node& node) {
    return node.IsMap() ? node.Find("call") != nullptr : !node.IsNull();
}

}  // namespace

void Reader::ReadFields(const Node& node, const TypeInfo& type, void* instance, std::string_view ignoredKey) {
    if (IsOneValue(node) && !type.Shorthand().empty()) {
        const BoundField only = type.FindField(instance, type.Shorthand());
        return only.field->type->read(node, only.value, *this);
    }
    const std::vector<BoundField> fields = type.Fields(instance);
    CheckKeys(node, type, fields, ignoredKey);
    // The walk goes over the fields, not the entries, so the order in the file has no effect. An
    // absent optional field keeps what it held, such as a template's value.
    for (const auto& [field, value] : fields) {
        if (const Node* entry = node.Find(field->name)) {
            field->type->read(*entry, value, *this);
        } else if (field->required) {
            node.Fail("'{}' is missing", field->name);
        }
    }
}

void* Reader::Resolve(const Node& node, Caster caster, std::string_view typeName) {
    if (node.Tag() == "!template") {
        // When the caster answers null, control falls through to the failure below, so a null
        // never reaches the caller.
        if (void* original = caster(Templates::Get().Original(node.Text(), &node))) return original;
    }
    node.Fail("a {} can be referred to only from a scene or a template", typeName);
}

}  // namespace Stage
