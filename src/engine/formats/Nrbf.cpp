/*
 * Holds the codecs and helpers that need not be templates: arbitrary values kept as `Item` trees,
 * the names of stored members and generic classes, hash tables and type references. Reading goes
 * from a `Value` into a C++ object, and writing builds an `Item` that `Encode` turns into a
 * stream. The hash table ties these together, as its values go through the codec of `Boxed`, which
 * falls back on `Keep` for types it does not list.
 */
#include "engine/formats/Nrbf.h"

#include <cmath>

#include <fmt/format.h>

namespace Stage::Nrbf {
namespace {

constexpr std::string_view hashtableName = "System.Collections.Hashtable";
constexpr float hashtableLoadFactor = 0.72f;
constexpr std::int32_t fewestBuckets = 3;
// Stored files nest a few levels deep; a value that refers to itself would go on for ever.
constexpr int deepestKeptValue = 64;

bool IsPrime(std::int32_t number) {
    // Comparing with the quotient stops at the square root without an overflowing product. For 7
    // only 2 is tried, as 3 exceeds 7 / 3. Numbers below 2 would pass as prime, but `BucketCount`
    // starts at 3.
    for (std::int32_t divisor = 2; divisor <= number / divisor; ++divisor) {
        if (number % divisor == 0) return false;
    }
    return true;
}

Type TypeOf(DeclaredType declared) {
    return {declared.kind, declared.primitive, std::string(declared.className)};
}

Item Keep(Value value, int depth) {
    if (depth > deepestKeptValue) Value::Refuse("values nested less deeply");
    // Runs once for each `Item` made, so a value that several places refer to passes here each
    // time.
    value.Spend(sizeof(Item));
    if (value.IsNull()) return {};
    if (value.IsString()) return Item::Text(value.Text());
    if (const PrimitiveType type = value.NumberType(); type != PrimitiveType::None) {
        return Item::Number(type, value.Bytes());
    }
    if (value.IsArray()) {
        Item array = Item::Array(TypeOf(value.ElementType()));
        for (const Value element : value.Elements()) array.AddElement(Keep(element, depth + 1));
        return array;
    }
    // What is not null, text, a number or an array is taken for a class instance, so the tests
    // above must come first.
    const BinaryType kind = value.IsSystemClass() ? BinaryType::SystemClass : BinaryType::Class;
    Item instance = Item::Instance({kind, PrimitiveType::None, std::string(value.ClassName())});
    for (std::size_t index = 0; index < value.MemberCount(); ++index) {
        // The declared type is carried beside the value because a null member has no type of its
        // own.
        instance.AddMember(std::string(value.StoredName(index)), TypeOf(value.MemberType(index)),
                           Keep(value.Member(index), depth + 1));
    }
    return instance;
}

}  // namespace

void Codec<Item>::Read(Value value, Item& into) {
    into = Keep(value, 0);
}

// An inherited field `speed` of `Base` gives "Base+speed", an own property `Speed` gives
// "<Speed>k__BackingField", and an own field keeps its bare name.
std::string DecoratedName(Stored::Member member, std::string_view inheritedFrom) {
    std::string name(inheritedFrom);
    if (!name.empty()) name += '+';
    if (member.isProperty) return fmt::format("{}<{}>k__BackingField", name, member.name);
    return name.append(member.name);
}

bool IsGeneric(Value value, std::string_view name, std::initializer_list<Type> arguments) {
    std::string_view rest = value.ClassName();
    if (!rest.starts_with(fmt::format("{}`{}[", name, arguments.size()))) return false;
    for (const Type& argument : arguments) {
        // Type arguments are written like "[System.Int32, library, version]". The bracket and
        // comma enclose the whole name, so a longer name does not match, and what follows the
        // comma is ignored.
        const std::string wanted = fmt::format("[{},", argument.FullName());
        const std::size_t found = rest.find(wanted);
        if (found == std::string_view::npos) return false;
        // Searching on behind the last match enforces the order of the arguments and makes two
        // equal ones need two occurrences.
        rest.remove_prefix(found + wanted.size());
    }
    return true;
}

std::int32_t BucketCount(std::size_t entries) {
    // Gives the smallest prime that is at least 3 and no less than `entries`: 0 gives 3, 4 gives 5
    // and 8 gives 11.
    auto buckets = std::max(fewestBuckets, static_cast<std::int32_t>(entries));
    while (!IsPrime(buckets)) ++buckets;
    return buckets;
}

Type Codec<Hashtable>::Declared() {
    return Type::Class(hashtableName);
}

bool Codec<Hashtable>::Matches(Value value) {
    return value.ClassName() == hashtableName;
}

void Codec<Hashtable>::Read(Value value, Hashtable& into) {
    const auto keys = value["Keys"].Elements();
    const auto values = value["Values"].Elements();
    // Keys and values are separate arrays paired by index. If a key occurs twice, its last value
    // stays.
    if (keys.size() != values.size()) Value::Refuse("as many values as keys");
    into.clear();
    for (std::size_t index = 0; index < keys.size(); ++index) {
        Nrbf::Read(values[index], into[std::string(keys[index].Text())]);
    }
}

Item Codec<Hashtable>::Write(const Hashtable& table) {
    Item keys = Item::Array({BinaryType::Object});
    Item values = Item::Array({BinaryType::Object});
    // One pass fills both arrays, so a key and its value get the same index, as `Read` expects.
    for (const auto& [key, value] : table) {
        keys.AddElement(Item::Text(key));
        values.AddElement(Codec<Boxed>::Write(value));
    }
    Item item = Item::Instance(Declared());
    WriteMember(item, "LoadFactor", hashtableLoadFactor);
    WriteMember<std::int32_t>(item, "Version", table.size());
    // The empty item is null: the member is written with its type but names no comparer.
    item.AddMember("Comparer", Type::Class("System.Collections.IComparer"), {});
    // Leaves the room that the load factor asks for: 10 entries / 0.72 is 13.9, rounded up to 14,
    // and the next prime is 17.
    WriteMember(item, "HashSize", BucketCount(std::ceil(table.size() / hashtableLoadFactor)));
    item.AddMember("Keys", {BinaryType::ObjectArray}, std::move(keys));
    item.AddMember("Values", {BinaryType::ObjectArray}, std::move(values));
    return item;
}

Type Codec<TypeReference>::Declared() {
    return Type::Class("System.Type");
}

// Writers call the record that stands for a type by different names; all have the member "Data".
bool Codec<TypeReference>::Matches(Value value) {
    // The prefix alone would admit other system classes, such as the hash table, so "Data" must
    // also be a string.
    return value.ClassName().starts_with("System.") && value["Data"].IsString();
}

void Codec<TypeReference>::Read(Value value, TypeReference& into) {
    into.fullName = value["Data"].Text();
}

Item Codec<TypeReference>::Write(const TypeReference& type) {
    Item item = Item::Instance(Declared());
    WriteMember(item, "Data", type.fullName);
    return item;
}

}  // namespace Stage::Nrbf
