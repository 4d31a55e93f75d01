#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/NrbfTypes.h"

namespace Stage::Nrbf {

// A type as the stream declares it for a member or for an array's elements.
struct Type {
    // Classes under "System." belong to the platform's library, all others to the game's.
    static Type Class(std::string_view fullName);
    // A system class with type arguments, such as "System.Collections.Generic.List" of a string.
    static Type Generic(std::string_view name, std::initializer_list<Type> arguments);

    Type Array() const;
    std::string FullName() const;

    bool operator==(const Type&) const = default;

    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
};

// A value on its way into a stream. One made by default is null.
class Item {
public:
    template <Primitive T>
    static Item Number(T value) {
        return Number(primitiveTypeOf<T>, {reinterpret_cast<const char*>(&value), sizeof value});
    }
    static Item Number(char16_t character);
    // A number of any type, as its bytes lie in a stream.
    static Item Number(PrimitiveType type, std::string_view bytes);
    static Item Text(std::string_view text);
    static Item Instance(Type type);
    // An instance of a value type, which is written where it is used.
    static Item Structure(Type type);
    static Item Array(Type elementType);

    void AddMember(std::string name, Type declared, Item value);
    void AddElement(Item value);

    // The whole stream that has this item as its root.
    std::string ToStream() const;

    bool operator==(const Item&) const = default;

private:
    class Writer;
    enum class Kind { Null, Number, Text, Instance, Structure, Array };

    static Item Make(Kind kind, Type type, std::string_view bytes = {});

    Kind m_kind = Kind::Null;
    Type m_type;  // of an array: its elements'
    std::string m_bytes;
    std::vector<Item> m_children;
    std::vector<std::pair<std::string, Type>> m_members;
};

}  // namespace Stage::Nrbf
