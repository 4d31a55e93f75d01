#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"
#include "engine/formats/Stored.h"

// C++ values to and from MS-NRBF: `Nrbf::Encode(value)` and `Nrbf::Decode<T>(bytes)`.
//
//     bool, uint8_t, char16_t, int16_t, int32_t, float, std::string    the format's own
//     std::vector<T>                                                   an array of T
//     ObjectArray<T>, List<T>                                          an array of objects, the generic list
//     std::map<K, V>, Hashtable                                        the generic dictionary, the hash table
//     std::variant<std::monostate, ...>                                an object of one of these types, or null
//     a stored record (see Stored.h)                                   a class of the game's
//     Item                                                             any value, kept as it came
//
// The type asked for decides what is made, never the stream. Specialise `Codec` for anything else.
namespace Stage::Nrbf {

// Has `Type Declared()`, `bool Matches(Value)`, `void Read(Value, T&)` and `Item Write(const T&)`, all static.
template <class T>
struct Codec;

template <class T>
struct ObjectArray : std::vector<T> {
    using std::vector<T>::vector;
};

template <class T>
struct List : std::vector<T> {
    using std::vector<T>::vector;
};

// A class, by its full name.
struct TypeReference {
    std::string fullName;
};

// The values that the game keeps in untyped tables. One of any other type is kept as it came, to be written back.
using Boxed = std::variant<std::monostate, bool, std::int32_t, float, std::string, std::vector<std::int32_t>,
                           std::map<std::int32_t, std::int32_t>, Item>;

struct Hashtable : std::map<std::string, Boxed> {
    using map::map;
};

template <class T>
void Read(Value value, T& into) {
    if (!Codec<T>::Matches(value)) Value::Refuse(Codec<T>::Declared().FullName());
    Codec<T>::Read(value, into);
}

// A member that is absent or null keeps what it has.
template <class T>
void ReadMember(Value instance, std::string_view name, T& into) {
    if (const Value value = instance[name]; !value.IsNull()) Read(value, into);
}

template <class T>
void WriteMember(Item& instance, std::string name, const T& value) {
    instance.AddMember(std::move(name), Codec<T>::Declared(), Codec<T>::Write(value));
}

template <class T>
std::string Encode(const T& root) {
    return Codec<T>::Write(root).ToStream();
}

// Throws a SerializationError for damaged bytes, and a CastError when the root is not a T.
template <class T>
T Decode(std::string_view bytes) {
    const Document document(bytes);
    if (!Codec<T>::Matches(document.Root())) {
        throw CastError("The stream does not hold a " + Codec<T>::Declared().FullName());
    }
    T root{};
    Codec<T>::Read(document.Root(), root);
    return root;
}

// The name under which a member is stored: "Base+<name>k__BackingField" for an inherited property.
std::string DecoratedName(Stored::Member member, std::string_view inheritedFrom);

// Whether a value's class is this generic one, whichever version of their library its type arguments are said to have.
bool IsGeneric(Value value, std::string_view name, std::initializer_list<Type> arguments);

// The size of table that a reader will make for so many entries.
std::int32_t BucketCount(std::size_t entries);

template <Primitive T>
struct Codec<T> {
    static Type Declared() { return {BinaryType::Primitive, primitiveTypeOf<T>}; }
    static bool Matches(Value value) { return value.Is(primitiveTypeOf<T>); }
    static void Read(Value value, T& into) { into = value.As<T>(); }
    static Item Write(T value) { return Item::Number(value); }
};

template <>
struct Codec<std::string> {
    static Type Declared() { return {BinaryType::String}; }
    static bool Matches(Value value) { return value.IsString() || value.IsNull(); }
    static void Read(Value value, std::string& into) { into = value.IsNull() ? std::string_view() : value.Text(); }
    static Item Write(const std::string& text) { return Item::Text(text); }
};

// What a stored file holds that the game has no type for. A value that several places refer to is written out at each.
template <>
struct Codec<Item> {
    static Type Declared() { return {BinaryType::Object}; }
    static bool Matches(Value value) { return !value.IsNull(); }
    static void Read(Value value, Item& into);
    static Item Write(const Item& item) { return item; }
};

template <Stored::Record T>
struct Codec<T> {
    static Type Declared() { return Type::Class(T::storedName); }
    static bool Matches(Value value) { return value.ClassName() == T::storedName; }

    static void Read(Value value, T& into) {
        Stored::ForEachMember<T>(
            into, [&](Stored::Member member, auto& field, auto) { ReadMember(value, member.name, field); });
    }

    static Item Write(const T& record) {
        Item item = Item::Instance(Declared());
        Stored::ForEachMember<T>(record, [&](Stored::Member member, const auto& field, std::string_view inheritedFrom) {
            WriteMember(item, DecoratedName(member, inheritedFrom), field);
        });
        return item;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static Type Declared() { return Codec<T>::Declared().Array(); }
    static bool Matches(Value value) { return Primitive<T> ? value.IsArrayOf(primitiveTypeOf<T>) : value.IsArray(); }
    static void Read(Value value, std::vector<T>& into) { ReadElements(value.Elements(), into); }

    static void ReadElements(auto elements, std::vector<T>& into) {
        into.clear();
        into.reserve(elements.size());
        for (const Value element : elements) Nrbf::Read(element, into.emplace_back());
    }

    static Item Write(const std::vector<T>& values, Type elementType = Codec<T>::Declared()) {
        Item array = Item::Array(std::move(elementType));
        for (const T& value : values) array.AddElement(Codec<T>::Write(value));
        return array;
    }
};

template <class T>
struct Codec<ObjectArray<T>> : Codec<std::vector<T>> {
    static Type Declared() { return {BinaryType::ObjectArray}; }
    static bool Matches(Value value) { return value.IsArray(); }
    static Item Write(const std::vector<T>& values) { return Codec<std::vector<T>>::Write(values, Type{}); }
};

template <class T>
struct Codec<List<T>> {
    static constexpr std::string_view name = "System.Collections.Generic.List";

    static Type Declared() { return Type::Generic(name, {Codec<T>::Declared()}); }
    static bool Matches(Value value) { return IsGeneric(value, name, {Codec<T>::Declared()}); }

    static void Read(Value value, List<T>& into) {
        const auto items = value["_items"].Elements();
        const auto size = value["_size"].As<std::int32_t>();
        if (size < 0 || size > std::ssize(items)) Value::Refuse("a list no longer than its array");
        Codec<std::vector<T>>::ReadElements(items | std::views::take(size), into);
    }

    static Item Write(const List<T>& values) {
        Item list = Item::Instance(Declared());
        WriteMember<std::vector<T>>(list, "_items", values);
        WriteMember<std::int32_t>(list, "_size", values.size());
        WriteMember<std::int32_t>(list, "_version", values.size());
        return list;
    }
};

template <class K, class V>
struct Codec<std::map<K, V>> {
    static constexpr std::string_view name = "System.Collections.Generic.Dictionary";

    static Type Declared() { return Type::Generic(name, {Codec<K>::Declared(), Codec<V>::Declared()}); }
    static bool Matches(Value value) { return IsGeneric(value, name, {Codec<K>::Declared(), Codec<V>::Declared()}); }

    static void Read(Value value, std::map<K, V>& into) {
        into.clear();
        const Value pairs = value["KeyValuePairs"];
        if (pairs.IsNull()) return;
        for (const Value pair : pairs.Elements()) {
            K key{};
            Nrbf::Read(pair["key"], key);
            ReadMember(pair, "value", into[std::move(key)]);
        }
    }

    static Item Write(const std::map<K, V>& entries) {
        const Type keyType = Codec<K>::Declared();
        const Type comparer = Type::Generic("System.Collections.Generic.GenericEqualityComparer", {keyType});
        const Type pairType = Type::Generic("System.Collections.Generic.KeyValuePair", {keyType, Codec<V>::Declared()});
        Item pairs = Item::Array(pairType);
        for (const auto& [key, value] : entries) {
            Item pair = Item::Structure(pairType);
            WriteMember(pair, "key", key);
            WriteMember(pair, "value", value);
            pairs.AddElement(std::move(pair));
        }
        Item dictionary = Item::Instance(Declared());
        WriteMember<std::int32_t>(dictionary, "Version", entries.size());
        dictionary.AddMember("Comparer", comparer, Item::Instance(comparer));
        WriteMember(dictionary, "HashSize", entries.empty() ? 0 : BucketCount(entries.size()));
        if (!entries.empty()) dictionary.AddMember("KeyValuePairs", pairType.Array(), std::move(pairs));
        return dictionary;
    }
};

template <class... Ts>
struct Codec<std::variant<std::monostate, Ts...>> {
    using Variant = std::variant<std::monostate, Ts...>;

    static Type Declared() { return {BinaryType::Object}; }
    static bool Matches(Value) { return true; }

    static void Read(Value value, Variant& into) {
        if (value.IsNull() || !(TryRead<Ts>(value, into) || ...)) into.template emplace<std::monostate>();
    }

    static Item Write(const Variant& value) {
        Item item;
        ((std::holds_alternative<Ts>(value) ? void(item = Codec<Ts>::Write(std::get<Ts>(value))) : void()), ...);
        return item;
    }

private:
    template <class T>
    static bool TryRead(Value value, Variant& into) {
        if (!Codec<T>::Matches(value)) return false;
        Codec<T>::Read(value, into.template emplace<T>());
        return true;
    }
};

template <>
struct Codec<Hashtable> {
    static Type Declared();
    static bool Matches(Value value);
    static void Read(Value value, Hashtable& into);
    static Item Write(const Hashtable& table);
};

template <>
struct Codec<TypeReference> {
    static Type Declared();
    static bool Matches(Value value);
    static void Read(Value value, TypeReference& into);
    static Item Write(const TypeReference& type);
};

}  // namespace Stage::Nrbf
