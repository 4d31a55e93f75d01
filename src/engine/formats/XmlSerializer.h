/*
 * Maps stored records to XML elements and back by overloads chosen from each member's static type.
 * Record overloads walk the members with ForEachMember and call Write or Read again for each
 * value, so nested records and vectors recurse until a plain value sets or reads an element's
 * text. XmlType wraps this static choice in function pointers, which lets the serializer start
 * from a std::any whose class it learns at run time.
 */
#pragma once

#include <any>
#include <charconv>
#include <span>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/formats/Stored.h"
#include "engine/formats/Xml.h"

namespace Stage {

class XmlSerializer;

// A stored record's class as a run-time value.
struct XmlType {
    template <Stored::Record T>
    static XmlType Of();

    std::string_view name;
    const std::type_info* info;
    std::any (*create)();
    void (*write)(const XmlSerializer&, const std::any&, XmlElement&);
    void (*read)(const XmlSerializer&, const XmlElement&, std::any&);
};

// Stored records to and from XML: an element for each member, named after it, and one for each item of a vector, named
// after its type. A `std::any` member may hold a record of one of the extra types, which "xsi:type" then names.
class XmlSerializer {
public:
    explicit XmlSerializer(XmlType rootType, std::span<const XmlType> extraTypes = {});

    // Both throw a CastError for a root of another type, and a SerializationError for anything else that is wrong.
    std::string Serialize(const std::any& root) const;
    std::any Deserialize(std::string_view document) const;

private:
    // The functions that Of makes call the private Write and Read.
    friend struct XmlType;

    // The first condition that holds decides, so a double is named "float" too. Reading a vector
    // ignores these names and takes every child element as an item.
    template <class T>
    static std::string ItemName() {
        if constexpr (Stored::Record<T>) return std::string(Stored::ShortName(T::storedName));
        if constexpr (std::is_same_v<T, std::string>) return "string";
        if constexpr (std::is_floating_point_v<T>) return "float";
        return std::is_integral_v<T> ? "int" : "anyType";
    }

    void Write(const std::any& value, XmlElement& element) const;
    void Read(const XmlElement& element, std::any& value) const;
    void Write(const std::string& value, XmlElement& element) const { element.text = value; }
    void Read(const XmlElement& element, std::string& value) const { value = element.text; }
    void Read(const XmlElement& element, bool& value) const;

    // Covers bool as well, which fmt prints as "true" or "false". Reading needs the separate bool
    // overload, which wins over the template below.
    template <class T>
    requires std::is_arithmetic_v<T>
    void Write(T value, XmlElement& element) const { element.text = fmt::to_string(value); }

    template <class T>
    requires std::is_arithmetic_v<T>
    void Read(const XmlElement& element, T& value) const {
        const std::string_view text = Token(element);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole token must be used up, so "12a" is refused, as is a number that does not fit
        // T.
        if (error != std::errc() || end != text.data() + text.size()) Refuse(element);
    }

    template <class T>
    void Write(const std::vector<T>& values, XmlElement& element) const {
        for (const T& value : values) Write(value, element.Add(ItemName<T>()));
    }

    template <class T>
    void Read(const XmlElement& element, std::vector<T>& values) const {
        // Items that the record holds by default give way to those in the document.
        values.clear();
        for (const XmlElement& child : element.children) Read(child, values.emplace_back());
    }

    template <Stored::Record T>
    void Write(const T& record, XmlElement& element) const {
        Stored::ForEachMember<T>(record, [&](Stored::Member member, const auto& value, auto) {
            this->Write(value, element.Add(std::string(member.name)));
        });
    }

    template <Stored::Record T>
    void Read(const XmlElement& element, T& record) const {
        Stored::ForEachMember<T>(record, [&](Stored::Member member, auto& value, auto) {
            if (const XmlElement* child = element.Find(member.name)) this->Read(*child, value);
        });
    }

    static std::string_view Token(const XmlElement& element);
    [[noreturn]] static void Refuse(const XmlElement& element);

    XmlType m_rootType;
    std::vector<XmlType> m_extraTypes;
};

template <Stored::Record T>
XmlType XmlType::Of() {
    // The lambdas capture nothing and so convert to plain function pointers, which makes an
    // XmlType cheap to copy.
    return {Stored::ShortName(T::storedName), &typeid(T), [] { return std::any(T{}); },
            [](const XmlSerializer& serializer, const std::any& record, XmlElement& element) {
                // The cast throws unless the value is exactly a T; both callers compare the types
                // first.
                serializer.Write(std::any_cast<const T&>(record), element);
            },
            [](const XmlSerializer& serializer, const XmlElement& element, std::any& record) {
                // Starts from a fresh T, so members that the document lacks have their defaults,
                // not values from an earlier record.
                serializer.Read(element, record.emplace<T>());
            }};
}

}  // namespace Stage
