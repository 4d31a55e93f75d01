/*
 * Turns a tree of Item values into the bytes of an MS-NRBF stream. The factories and Add methods
 * build the tree, and ToStream runs a fresh Writer over it. The writer's steps share a queue of
 * objects still to be written, one counter for ids, and a map of the class layouts already sent.
 * Instances and arrays inside an object are queued, while texts, structures, numbers and nulls go
 * out on the spot. Whatever may emit the library record has to run before the record that mentions
 * it begins.
 */
#include "engine/formats/NrbfWriter.h"

#include <map>
#include <queue>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Utf8.h"

namespace Stage::Nrbf {
namespace {

constexpr std::string_view systemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view gameLibrary = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::int32_t noHeaders = -1;

std::string_view NameOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return "System.Boolean";
        case PrimitiveType::Byte: return "System.Byte";
        case PrimitiveType::Char: return "System.Char";
        case PrimitiveType::Decimal: return "System.Decimal";
        case PrimitiveType::Double: return "System.Double";
        case PrimitiveType::Int16: return "System.Int16";
        case PrimitiveType::Int32: return "System.Int32";
        case PrimitiveType::Int64: return "System.Int64";
        case PrimitiveType::SByte: return "System.SByte";
        case PrimitiveType::Single: return "System.Single";
        case PrimitiveType::TimeSpan: return "System.TimeSpan";
        case PrimitiveType::DateTime: return "System.DateTime";
        case PrimitiveType::UInt16: return "System.UInt16";
        case PrimitiveType::UInt32: return "System.UInt32";
        case PrimitiveType::UInt64: return "System.UInt64";
        default: throw std::logic_error("No such primitive type");
    }
}

template <class T>
void Put(std::string& out, T value) {
    // Copies the value as it lies in memory: the width of T decides how many bytes go out, and the
    // format's little-endian order is met only on a little-endian machine.
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutCount(std::string& out, std::size_t count) {
    Put(out, static_cast<std::int32_t>(count));
}

void PutText(std::string& out, std::string_view text) {
    std::size_t length = text.size();
    // Low bits go first, and the cast to one byte drops the higher ones. At seven bits a byte, 300
    // goes out as 0xAC, and the 2 that is left ends the prefix as 0x02. The length counts bytes,
    // not characters.
    for (; length >= lengthContinues; length >>= lengthBitsPerByte) Put<std::uint8_t>(out, length | lengthContinues);
    Put<std::uint8_t>(out, length);
    out += text;
}

}  // namespace

Type Type::Class(std::string_view fullName) {
    const BinaryType kind = fullName.starts_with("System.") ? BinaryType::SystemClass : BinaryType::Class;
    return {kind, PrimitiveType::None, std::string(fullName)};
}

Type Type::Generic(std::string_view name, std::initializer_list<Type> arguments) {
    std::vector<std::string> qualified;
    for (const Type& argument : arguments) {
        const std::string_view library = argument.kind == BinaryType::Class ? gameLibrary : systemLibrary;
        qualified.push_back(fmt::format("[{}, {}]", argument.FullName(), library));
    }
    // Each argument has its own brackets within the outer pair: a List of Game.Score becomes
    // List`1[[Game.Score, Game, ...]], where 1 is the number of arguments.
    return Class(fmt::format("{}`{}[{}]", name, arguments.size(), fmt::join(qualified, ",")));
}

Type Type::Array() const {
    switch (kind) {
        case BinaryType::Primitive: return {BinaryType::PrimitiveArray, primitive};
        case BinaryType::String: return {BinaryType::StringArray};
        case BinaryType::Object: return {BinaryType::ObjectArray};
        // Arrays of classes or of arrays have no kind of their own and become classes by name: an
        // array of string arrays is the system class System.String[][].
        default: return Class(FullName() + "[]");
    }
}

std::string Type::FullName() const {
    switch (kind) {
        case BinaryType::Primitive: return std::string(NameOf(primitive));
        case BinaryType::PrimitiveArray: return fmt::format("{}[]", NameOf(primitive));
        case BinaryType::String: return "System.String";
        case BinaryType::StringArray: return "System.String[]";
        case BinaryType::Object: return "System.Object";
        case BinaryType::ObjectArray: return "System.Object[]";
        default: return className;
    }
}

// Writes breadth first, as readers expect: an instance or an array is referred to where it is used, and follows later.
class Item::Writer {
public:
    std::string Write(const Item& root) {
        Put(m_out, RecordType::Header);
        // The braced list is evaluated left to right, and scheduling the root gives it id 1.
        for (const std::int32_t field : {Schedule(root), noHeaders, majorVersion, minorVersion}) Put(m_out, field);
        // Writing may queue more objects. The queue still runs dry, because items hold their
        // children by value and so cannot form a cycle.
        for (; !m_waiting.empty(); m_waiting.pop()) WriteObject(*m_waiting.front().item, m_waiting.front().id);
        Put(m_out, RecordType::End);
        return std::move(m_out);
    }

private:
    struct Waiting {
        const Item* item;
        std::int32_t id;
    };

    std::int32_t Schedule(const Item& item) { return m_waiting.emplace(Waiting{&item, ++m_lastId}).id; }

    // Writes a full record under an id already assigned. A number or a null gets here only as the
    // root, since WriteValue deals with those itself.
    void WriteObject(const Item& item, std::int32_t id) {
        switch (item.m_kind) {
            case Kind::Text: Begin(RecordType::String, id); return PutText(m_out, item.m_bytes);
            case Kind::Instance:
            case Kind::Structure: return WriteInstance(item, id);
            case Kind::Array: return WriteArray(item, id);
            default: throw std::invalid_argument("The root of an MS-NRBF stream must be an object");
        }
    }

    void WriteValue(const Item& item, const Type& declared) {
        switch (item.m_kind) {
            case Kind::Null: return Put(m_out, RecordType::Null);
            case Kind::Text: return WriteObject(item, ++m_lastId);
            // A structure in place takes a negative id, such as -5 after 4, while the counter
            // itself keeps rising.
            case Kind::Structure: return WriteObject(item, -++m_lastId);
            case Kind::Instance:
            case Kind::Array: return Begin(RecordType::Reference, Schedule(item));
            case Kind::Number:
                // A slot declared as primitive already tells the reader the type, so bare bytes
                // suffice. In any other slot, such as an object, the number must name its type.
                if (declared.kind != BinaryType::Primitive) {
                    Put(m_out, RecordType::TypedPrimitive);
                    Put(m_out, item.m_type.primitive);
                }
                m_out += item.m_bytes;
        }
    }

    void WriteInstance(const Item& item, std::int32_t id) {
        // The key is the very bytes that describe the class, so instances share a layout only if
        // name, members, order and declared types agree. Building it may emit the library record,
        // hence before Begin: a game class as root has id 1, yet the library precedes it with id
        // 2.
        const auto [layout, isNew] = m_layouts.try_emplace(LayoutOf(item), id);
        if (isNew) {
            const bool isOurs = item.m_type.kind == BinaryType::Class;
            Begin(isOurs ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
            m_out += layout->first;
        } else {
            Begin(RecordType::ClassWithId, id);
            Put(m_out, layout->second);
        }
        for (std::size_t index = 0; index < item.m_children.size(); ++index) {
            WriteValue(item.m_children[index], item.m_members[index].second);
        }
    }

    std::string LayoutOf(const Item& item) {
        std::string layout;
        PutText(layout, item.m_type.className);
        PutCount(layout, item.m_members.size());
        for (const auto& [name, type] : item.m_members) PutText(layout, name);
        for (const auto& [name, type] : item.m_members) Put(layout, type.kind);
        for (const auto& [name, type] : item.m_members) layout += DetailsOf(type);
        if (item.m_type.kind == BinaryType::Class) Put(layout, LibraryId());
        return layout;
    }

    void WriteArray(const Item& item, std::int32_t id) {
        const Type& type = item.m_type;
        // Taken before Begin, or a library record emitted for a game class would land inside this
        // one.
        const std::string details = DetailsOf(type);
        const RecordType record = ArrayRecordFor(type.kind);
        Begin(record, id);
        if (record == RecordType::Array) {
            const std::int32_t rank = 1;
            Put(m_out, ArrayShape::Single);
            Put(m_out, rank);
        }
        PutCount(m_out, item.m_children.size());
        if (record == RecordType::Array) Put(m_out, type.kind);
        m_out += details;
        for (const Item& element : item.m_children) WriteValue(element, type);
    }

    static RecordType ArrayRecordFor(BinaryType elements) {
        switch (elements) {
            case BinaryType::Primitive: return RecordType::PrimitiveArray;
            case BinaryType::String: return RecordType::StringArray;
            case BinaryType::Object: return RecordType::ObjectArray;
            default: return RecordType::Array;
        }
    }

    // Empty for strings and objects, whose kind says it all. Primitives and their arrays give the
    // primitive type, classes their name, and the game's classes the library id as well.
    std::string DetailsOf(const Type& type) {
        std::string details;
        if (type.primitive != PrimitiveType::None) Put(details, type.primitive);
        if (!type.className.empty()) PutText(details, type.className);
        if (type.kind == BinaryType::Class) Put(details, LibraryId());
        return details;
    }

    // The library's record goes out on first use, so this must be asked before the record that needs it is begun.
    std::int32_t LibraryId() {
        // Ids start at 1, so 0 can mark a library not yet written.
        if (m_libraryId == 0) {
            Begin(RecordType::Library, m_libraryId = ++m_lastId);
            PutText(m_out, gameLibrary);
        }
        return m_libraryId;
    }

    void Begin(RecordType type, std::int32_t id) {
        Put(m_out, type);
        Put(m_out, id);
    }

    std::string m_out;
    std::queue<Waiting> m_waiting;
    std::map<std::string, std::int32_t> m_layouts;  // to the id of the first instance, which later ones point at
    std::int32_t m_lastId = 0;
    std::int32_t m_libraryId = 0;
};

Item Item::Make(Kind kind, Type type, std::string_view bytes) {
    Item item;
    item.m_kind = kind;
    item.m_type = std::move(type);
    // Copies the bytes, which the Number template relies on: it passes a view of its own
    // parameter.
    item.m_bytes = bytes;
    return item;
}

Item Item::Number(PrimitiveType type, std::string_view bytes) {
    return Make(Kind::Number, {BinaryType::Primitive, type}, bytes);
}

Item Item::Number(char16_t character) {
    std::string bytes;
    Utf8::Append(bytes, character);
    return Number(PrimitiveType::Char, bytes);
}

Item Item::Text(std::string_view text) {
    return Make(Kind::Text, {BinaryType::String}, text);
}
Item Item::Instance(Type type) {
    return Make(Kind::Instance, std::move(type));
}
Item Item::Structure(Type type) {
    return Make(Kind::Structure, std::move(type));
}
Item Item::Array(Type elementType) {
    return Make(Kind::Array, std::move(elementType));
}

// Keeps m_members and m_children in step, as the writer pairs them by index. The order of the
// calls is the order in the stream.
void Item::AddMember(std::string name, Type declared, Item value) {
    m_members.emplace_back(std::move(name), std::move(declared));
    m_children.push_back(std::move(value));
}

// For arrays: on an instance it would add a child that no member declares.
void Item::AddElement(Item value) {
    m_children.push_back(std::move(value));
}

std::string Item::ToStream() const {
    return Writer().Write(*this);
}

}  // namespace Stage::Nrbf
