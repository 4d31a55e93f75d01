/*
 * Keeps named values in a plain list, searched from the front, with each name in it once.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>

namespace Stage {

float PropertyBlock::GetFloat(std::string_view name) const {
    // This is null both for a name that was never set and for a value of another type, so a vector
    // read as a float gives 0.
    const auto* value = std::get_if<float>(Find(name));
    return value ? *value : 0;
}

Color PropertyBlock::GetColor(std::string_view name) const {
    const auto* value = std::get_if<Vec4>(Find(name));
    return value ? Color(*value) : Colors::white;
}

const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_properties, name, &Property::name);
    return found == m_properties.end() ? nullptr : &found->value;
}

// A known name keeps its place and may change its type. A new one can make the list move, after
// which pointers from Find no longer hold.
void PropertyBlock::Set(std::string_view name, Value value) {
    const auto found = std::ranges::find(m_properties, name, &Property::name);
    if (found == m_properties.end()) {
        m_properties.push_back({std::string(name), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

}  // namespace Stage
