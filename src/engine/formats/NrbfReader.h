#pragma once

#include <bit>
#include <cstdint>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

#include "engine/formats/NrbfTypes.h"

namespace Stage::Nrbf {

class Value;

// A type as the stream declares it, for a member or for an array's elements.
struct DeclaredType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // of a primitive, or of a primitive array's elements
    std::string_view className;                     // of a class, or of an array's elements that are of one

    // None unless values of this type lie bare in the stream.
    PrimitiveType Bare() const { return kind == BinaryType::Primitive ? primitive : PrimitiveType::None; }
};

// A parsed MS-NRBF stream: flat tables that point into the bytes, which must outlive it. Parsing makes no
// instance of any class that the stream names, and takes memory in proportion to the stream's size.
class Document {
public:
    // Throws a SerializationError on damaged bytes. Whatever follows the end record is ignored.
    explicit Document(std::string_view bytes);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Value Root() const;

private:
    friend class Value;
    class Parser;

    enum class Kind : std::uint8_t { Null, Primitive, String, Instance, Array, Unresolved };

    // One member or element.
    struct Slot {
        Kind kind = Kind::Null;
        PrimitiveType primitive = PrimitiveType::None;
        std::uint32_t bits = 0;  // a primitive's value, an object's place in m_objects, or its id while unresolved
    };

    struct Object {
        Kind kind;
        PrimitiveType primitive;  // of an array's elements
        std::uint32_t first;      // in m_slots; for a string, in m_bytes
        std::uint32_t count;
        std::uint32_t layout;  // of an instance; of an array, its place in m_elementTypes
    };

    struct Layout {
        std::string_view className;
        bool isSystemClass = false;
        std::vector<std::string_view> storedNames;
        std::vector<std::string_view> memberNames;  // without decoration
        std::vector<DeclaredType> memberTypes;      // all objects when the stream does not say
    };

    void Spend(std::size_t amount) const;

    std::string_view m_bytes;
    std::vector<Slot> m_slots;
    std::vector<Object> m_objects;
    std::vector<Layout> m_layouts;
    std::vector<DeclaredType> m_elementTypes;
    Slot m_root;
    // Shared references let a small stream describe a huge tree, so what may be made of it is rationed too: every
    // text, element and member read out of it is paid for, each time a reference leads to it again.
    mutable std::size_t m_allowance = 0;
};

// A view of one value in a document. Asking it for what it is not throws a SerializationError.
class Value {
public:
    bool IsNull() const { return m_slot.kind == Kind::Null; }
    bool IsString() const { return m_slot.kind == Kind::String; }
    bool IsArray() const { return m_slot.kind == Kind::Array; }
    bool Is(PrimitiveType type) const { return m_slot.primitive == type; }
    bool IsArrayOf(PrimitiveType type) const { return IsArray() && Target(Kind::Array).primitive == type; }
    // None for a value that is no number.
    PrimitiveType NumberType() const { return m_slot.kind == Kind::Primitive ? m_slot.primitive : PrimitiveType::None; }

    // The full name of an instance's class; empty for any other value.
    std::string_view ClassName() const;

    template <Primitive T>
    T As() const {
        if (!Is(primitiveTypeOf<T>)) Refuse("another type of number");
        if constexpr (std::is_floating_point_v<T>) {
            return std::bit_cast<T>(m_slot.bits);
        } else {
            return static_cast<T>(m_slot.bits);
        }
    }

    std::string_view Text() const;
    // A number as the stream holds it, whatever its type: a char in UTF-8, a decimal as its text with its length.
    std::string Bytes() const;

    // An instance's members as the stream writes them, decorated names included.
    bool IsSystemClass() const;
    std::size_t MemberCount() const;
    std::string_view StoredName(std::size_t index) const;
    DeclaredType MemberType(std::size_t index) const;
    Value Member(std::size_t index) const;

    DeclaredType ElementType() const;

    // Counts what the caller makes of a value against what the stream may be made into.
    void Spend(std::size_t bytes) const;

    // An instance's member, by its name without base-class prefix or property decoration; null when it has none such.
    Value operator[](std::string_view member) const;

    // An array's elements, as a sized random-access range of values.
    auto Elements() const {
        return ElementSlots() |
               std::views::transform([document = m_document](Document::Slot slot) { return Value(*document, slot); });
    }

    [[noreturn]] static void Refuse(std::string_view expected);

private:
    friend class Document;
    using Kind = Document::Kind;

    Value(const Document& document, Document::Slot slot) : m_document(&document), m_slot(slot) {}

    const Document::Object& Target(Kind kind) const;
    std::span<const Document::Slot> ElementSlots() const;

    const Document* m_document;
    Document::Slot m_slot;
};

}  // namespace Stage::Nrbf
