/*
 * Runs the outer steps of turning records into XML and back, and handles the values whose type is
 * known only at run time. Serialize and Deserialize check the root, then hand over to the function
 * pointers in its XmlType, which call back into the Write and Read overloads. A std::any member
 * takes a detour through the extra types, found by type_info when writing and by the "xsi:type"
 * name when reading.
 */
#include "engine/formats/XmlSerializer.h"

#include <algorithm>

namespace Stage {
namespace {

constexpr const char* typeAttribute = "xsi:type";
constexpr std::string_view whiteSpace = " \t\r\n";

}  // namespace

XmlSerializer::XmlSerializer(XmlType rootType, std::span<const XmlType> extraTypes)
    : m_rootType(rootType), m_extraTypes(extraTypes.begin(), extraTypes.end()) {}

std::string XmlSerializer::Serialize(const std::any& root) const {
    // The type must match exactly: an empty root or a record derived from the root type is refused
    // too.
    if (root.type() != *m_rootType.info) throw CastError(fmt::format("The object is not a {}", m_rootType.name));
    XmlElement element{std::string(m_rootType.name)};
    element.attributes.emplace("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    m_rootType.write(*this, root, element);
    return element.ToDocument();
}

std::any XmlSerializer::Deserialize(std::string_view document) const {
    const XmlElement element = XmlElement::Parse(document);
    if (element.name != m_rootType.name) throw CastError(fmt::format("The document is not a {}", m_rootType.name));
    std::any root;
    m_rootType.read(*this, element, root);
    return root;
}

void XmlSerializer::Write(const std::any& value, XmlElement& element) const {
    // An empty value leaves its element without a type attribute, which Read takes as the sign to
    // reset.
    if (!value.has_value()) return;
    const auto type = std::ranges::find_if(m_extraTypes, [&](const XmlType& t) { return *t.info == value.type(); });
    if (type == m_extraTypes.end()) {
        throw SerializationError(fmt::format("XML: <{}> holds none of the extra types", element.name));
    }
    element.attributes.emplace(typeAttribute, type->name);
    type->write(*this, value, element);
}

void XmlSerializer::Read(const XmlElement& element, std::any& value) const {
    const auto named = element.attributes.find(typeAttribute);
    if (named == element.attributes.end()) return value.reset();
    const auto type = std::ranges::find(m_extraTypes, named->second, &XmlType::name);
    if (type == m_extraTypes.end()) throw SerializationError(fmt::format("XML: unknown type '{}'", named->second));
    type->read(*this, element, value);
}

void XmlSerializer::Read(const XmlElement& element, bool& value) const {
    const std::string_view text = Token(element);
    value = text == "true" || text == "1";
    // False is accepted only when spelled out, so an empty element is refused.
    if (!value && text != "false" && text != "0") Refuse(element);
}

std::string_view XmlSerializer::Token(const XmlElement& element) {
    std::string_view text = element.text;
    // For blank text the search gives npos, which min cuts to the size, leaving nothing. Below,
    // npos + 1 wraps to 0, so the result is empty as well.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

void XmlSerializer::Refuse(const XmlElement& element) {
    throw SerializationError(fmt::format("XML: <{}> cannot be '{}'", element.name, element.text));
}

}  // namespace Stage
