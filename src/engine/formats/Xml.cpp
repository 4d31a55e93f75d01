#include "engine/formats/Xml.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Utf8.h"
#include "engine/formats/Stored.h"

namespace Stage {
namespace {

constexpr int maxDepth = 64;

XmlElement FromNode(pugi::xml_node node, int depth) {
    // Bounds the recursion. The root is at depth 0, so 65 levels pass and the next one throws.
    if (depth > maxDepth) throw SerializationError("XML: elements are nested too deeply");
    XmlElement element{node.name()};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.emplace(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            // The child's text joins the parent's in document order: <a>x<b>y</b>z</a> gives a the
            // text "xyz" and b the text "y".
            element.text += element.children.emplace_back(FromNode(child, depth + 1)).text;
        } else {
            element.text += child.value();
        }
    }
    return element;
}

void AppendTo(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    for (const XmlElement& child : element.children) AppendTo(node, child);
    if (element.children.empty() && !element.text.empty()) node.text() = element.text.c_str();
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    // By default pugixml drops text that is only white space. The extra flag keeps it where it is
    // an element's sole content, so a string of blanks survives.
    const pugi::xml_parse_result result =
        parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        const auto line = 1 + std::ranges::count(document.substr(0, result.offset), '\n');
        throw SerializationError(fmt::format("XML, line {}: {}", line, result.description()));
    }
    return FromNode(parsed.document_element(), 0);
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    AppendTo(document, *this);
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(out).str();
}

const XmlElement* XmlElement::Find(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

const XmlElement& XmlElement::Child(std::string_view childName) const {
    if (const XmlElement* child = Find(childName)) return *child;
    throw SerializationError(fmt::format("XML: <{}> has no <{}>", name, childName));
}

int XmlElement::Int() const {
    const std::string_view digits = Utf8::Trim(text);
    int number = 0;
    const auto [end, problem] = std::from_chars(digits.begin(), digits.end(), number);
    // The second test catches leftovers, as in "5 px". Empty text, a leading plus and a number
    // beyond the range of int fail too.
    if (problem != std::errc() || end != digits.end()) {
        throw SerializationError(fmt::format("the {} '{}' is not a whole number", name, digits));
    }
    return number;
}

// The reference points into `children`, so another Add on the same element may leave it dangling.
XmlElement& XmlElement::Add(std::string childName, std::string childText) {
    return children.emplace_back(XmlElement{std::move(childName), std::move(childText)});
}

}  // namespace Stage
