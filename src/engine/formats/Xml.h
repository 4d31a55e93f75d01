#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Stage {

// An XML element with everything below it. Comments and processing instructions are left out.
struct XmlElement {
    // The root of a document. Throws a SerializationError when it is malformed; no entity is ever fetched or expanded.
    static XmlElement Parse(std::string_view document);

    // An indented UTF-8 document with this root: the declaration first, and no byte-order mark.
    std::string ToDocument() const;

    // The first child of that name, or null.
    const XmlElement* Find(std::string_view childName) const;
    // The same, but a SerializationError when there is none.
    const XmlElement& Child(std::string_view childName) const;

    // Its text as a decimal number; a SerializationError when it is none.
    int Int() const;

    XmlElement& Add(std::string childName, std::string childText = {});

    std::string name;
    std::string text;  // all the text inside, the children's too; written only for an element without children
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;
};

}  // namespace Stage
