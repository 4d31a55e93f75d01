/*
 * Parses an MS-NRBF byte stream into flat tables and answers questions about the values in them. A
 * parser takes records from the front of the bytes, going down into nested objects as they come,
 * and fills tables of slots, objects, layouts and element types. References stay as ids until the
 * end record, when a pass over the slots turns them into places in the object table. The reading
 * side then hands out light views onto those tables and the original bytes, and charges what is
 * read to an allowance fixed by the parsed length.
 */
#include "engine/formats/NrbfReader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "engine/core/Utf8.h"
#include "engine/formats/Stored.h"

namespace Stage::Nrbf {
namespace {

constexpr int maxDepth = 64;
constexpr std::size_t maxMembers = 1024;
// Offsets, lengths and places in the tables are kept in 32 bits, so the casts to std::uint32_t
// below lose nothing while the stream stays within this.
constexpr std::size_t maxStreamSize = std::numeric_limits<std::int32_t>::max();
constexpr int maxLengthBytes = 5;

// Only a run of nulls takes less than a byte a value; this many are granted beyond the stream's size.
constexpr std::size_t spareSlots = 1 << 16;
// What sound streams come to, so that the tables seldom have to move.
constexpr std::size_t usualBytesPerSlot = 6;
constexpr std::size_t usualBytesPerObject = 20;

// What a reader may make of a stream, in bytes: a few times what its records take, and a little more for the smallest.
// The zeros that may follow the end record earn nothing.
constexpr std::size_t allowancePerByte = 8;
constexpr std::size_t spareAllowance = 1 << 16;
// The least that a reader makes of a text, of an element that is an object or an array, and of a member it reads.
constexpr std::size_t costOfAText = sizeof(std::string);
constexpr std::size_t costOfAnObject = 32;
constexpr std::size_t costOfAMember = 8;

// What an array's element is charged at. For Char and Decimal this differs from the bytes taken in
// the stream, so Bytes() deals with those two before it asks here for a size.
std::size_t SizeOf(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16:
        case Char: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Decimal: return 16;
        default: return 8;
    }
}

[[noreturn]] void Fail(std::string_view what) {
    throw SerializationError(fmt::format("MS-NRBF: {}", what));
}

// "Base+<name>k__BackingField" is "name".
std::string_view Undecorated(std::string_view name) {
    // Without a '+', rfind gives npos, and npos + 1 wraps to 0, so the name stays whole.
    name.remove_prefix(name.rfind('+') + 1);
    return name.starts_with('<') ? name.substr(1, name.find('>') - 1) : name;
}

// The stream's bytes, taken from the front.
class Input {
public:
    explicit Input(std::string_view bytes) : m_start(bytes.data()), m_rest(bytes) {}

    std::string_view Take(std::size_t count) {
        if (count > m_rest.size()) Fail("the stream is cut short");
        const std::string_view taken(m_rest.data(), count);
        m_rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read() {
        T value;
        // Numbers may lie unaligned in the stream, so they are copied out. An enum read this way
        // can hold a code it does not name, which callers have to check.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::uint32_t ReadCount() {
        const auto count = Read<std::int32_t>();
        if (count < 0) Fail("a count is negative");
        return count;
    }

    // The low seven bits come first: the bytes 0x80 0x01 give 0 + (1 << 7), a length of 128. The
    // sum has 64 bits because the fifth byte can push it past 32; Take then refuses a length
    // beyond the rest of the stream.
    std::string_view ReadText() {
        std::uint64_t length = 0;
        for (int index = 0; index < maxLengthBytes; ++index) {
            const auto byte = Read<std::uint8_t>();
            length |= static_cast<std::uint64_t>(byte & ~lengthContinues) << (index * lengthBitsPerByte);
            if (!(byte & lengthContinues)) return Take(length);
        }
        Fail("a text's length does not end");
    }

    // A number of 32 bits or fewer, or a code point; of any wider one, where it lies in the stream.
    std::uint32_t ReadPrimitive(PrimitiveType type) {
        using enum PrimitiveType;
        // Taken before the read, so that it points at the value's first byte. The parser's Input
        // starts where the document's bytes do, so Bytes() can use the offset as an index into
        // them.
        const auto offset = static_cast<std::uint32_t>(m_rest.data() - m_start);
        switch (type) {
            case Boolean:
            case Byte:
            case SByte: return Read<std::uint8_t>();
            case Int16:
            // Signed numbers are widened with zeros, and As() casts back to the narrow type: an
            // Int16 of -1 is held as 0xFFFF and comes out as -1 again.
            case UInt16: return Read<std::uint16_t>();
            case Int32:
            case UInt32:
            case Single: return Read<std::uint32_t>();
            case Char: return ReadCharacter();
            case Double:
            case Int64:
            case UInt64:
            case TimeSpan:
            case DateTime: Take(sizeof(std::uint64_t)); return offset;
            case Decimal: ReadText(); return offset;
            default: Fail("unknown primitive type");
        }
    }

    PrimitiveType ReadPrimitiveType() {
        const auto type = Read<PrimitiveType>();
        // None would make DeclaredType::Bare() say that the values come as records, so it may not
        // pass for a declared type.
        if (type == PrimitiveType::None) Fail("unknown primitive type");
        return type;
    }

    // What follows a declared type.
    DeclaredType ReadTypeDetails(BinaryType type) {
        DeclaredType declared{type};
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: declared.primitive = ReadPrimitiveType(); break;
            case BinaryType::SystemClass: declared.className = ReadText(); break;
            case BinaryType::Class:
                declared.className = ReadText();
                SkipLibraryId();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: Fail("unknown member type");
        }
        return declared;
    }

    // Classes are told apart by their full names, whichever library they are said to come from.
    void SkipLibraryId() { Read<std::int32_t>(); }

    // Library records are skipped here, at the top level and inside objects, so callers do not
    // meet RecordType::Library. A loop rather than recursion keeps a long row of them off the
    // stack.
    RecordType ReadRecordType() {
        auto type = Read<RecordType>();
        for (; type == RecordType::Library; type = Read<RecordType>()) {
            SkipLibraryId();
            ReadText();
        }
        return type;
    }

    std::size_t Remaining() const { return m_rest.size(); }

private:
    char32_t ReadCharacter() {
        if (m_rest.empty()) Fail("the stream is cut short");
        std::size_t length = 0;
        const char32_t character = Utf8::Next(m_rest, length);
        m_rest.remove_prefix(length);
        return character;
    }

    const char* m_start;
    std::string_view m_rest;
};

// Where each object id leads. Writers count ids up from 1, which a plain table serves best; any other id goes to a map.
class IdTable {
public:
    explicit IdTable(std::size_t denseLimit) : m_denseLimit(denseLimit) {}

    void Add(std::uint32_t id, std::uint32_t place) {
        // Growing to twice the id keeps the moves few: id 10 in an empty table makes room for 21
        // entries. Ids at or above the limit go to the map, so the table stays under twice the
        // limit however large an id is.
        if (id < m_denseLimit && id >= m_dense.size()) m_dense.resize(2 * std::size_t{id} + 1, absent);
        std::uint32_t& entry = id < m_denseLimit ? m_dense[id] : m_sparse.try_emplace(id, absent).first->second;
        if (entry != absent) Fail("two objects share an id");
        entry = place;
    }

    std::uint32_t Find(std::uint32_t id) const {
        if (id < m_dense.size() && m_dense[id] != absent) return m_dense[id];
        const auto found = m_sparse.find(id);
        if (found == m_sparse.end()) Fail("a reference leads nowhere");
        return found->second;
    }

private:
    static constexpr std::uint32_t absent = std::numeric_limits<std::uint32_t>::max();

    std::size_t m_denseLimit;
    std::vector<std::uint32_t> m_dense;
    std::map<std::uint32_t, std::uint32_t> m_sparse;
};

}  // namespace

// Fills the document's tables during its constructor. Objects, layouts and slots refer to one
// another by index, since the tables may move as they grow.
class Document::Parser {
public:
    explicit Parser(Document& document)
        : m_document(document),
          m_input(document.m_bytes),
          m_ids(document.m_bytes.size()),
          m_slotsLeft(document.m_bytes.size() + spareSlots) {}

    // Answers the length of the stream, up to its end record.
    std::size_t Parse() {
        const std::uint32_t rootId = ReadHeader();
        for (auto type = m_input.ReadRecordType(); type != RecordType::End; type = m_input.ReadRecordType()) {
            ReadObject(type, 0);
        }
        // A reference may lead to an object that comes later, so ids are looked up once the end
        // record has been met. In those slots, bits then changes from an id to a place in
        // m_objects.
        for (Slot& slot : m_document.m_slots) {
            if (slot.kind == Kind::Unresolved) slot = SlotFor(m_ids.Find(slot.bits));
        }
        m_document.m_root = SlotFor(m_ids.Find(rootId));
        return m_document.m_bytes.size() - m_input.Remaining();
    }

private:
    std::uint32_t ReadHeader() {
        if (m_input.Read<RecordType>() != RecordType::Header) Fail("the header is missing");
        const auto rootId = m_input.Read<std::uint32_t>();
        [[maybe_unused]] const auto headerId = m_input.Read<std::int32_t>();
        if (m_input.Read<std::int32_t>() != majorVersion || m_input.Read<std::int32_t>() != minorVersion) {
            Fail("unknown version");
        }
        return rootId;
    }

    Slot ReadObject(RecordType type, int depth) {
        if (depth > maxDepth) Fail("objects are nested too deeply");
        const auto id = m_input.Read<std::uint32_t>();
        switch (type) {
            case RecordType::String: return ReadString(id);
            case RecordType::ClassWithId: return ReadInstance(id, ReadLayoutReference(), depth);
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return ReadInstance(id, ReadLayout(type), depth);
            case RecordType::ObjectArray: return ReadElements(id, m_input.ReadCount(), {BinaryType::Object}, depth);
            case RecordType::StringArray: return ReadElements(id, m_input.ReadCount(), {BinaryType::String}, depth);
            case RecordType::PrimitiveArray: {
                // Read into a local first: the order in which a call's arguments are evaluated is
                // unspecified, and the count comes before the type in the stream.
                const std::uint32_t count = m_input.ReadCount();
                return ReadElements(id, count, {BinaryType::Primitive, m_input.ReadPrimitiveType()}, depth);
            }
            case RecordType::Array: {
                const std::uint32_t count = ReadArrayShape();
                return ReadElements(id, count, m_input.ReadTypeDetails(m_input.Read<BinaryType>()), depth);
            }
            default: Fail("unexpected record");
        }
    }

    Slot ReadString(std::uint32_t id) {
        const std::string_view text = m_input.ReadText();
        const auto start = static_cast<std::uint32_t>(text.data() - m_document.m_bytes.data());
        return Add(id, {Kind::String, PrimitiveType::None, start, static_cast<std::uint32_t>(text.size())});
    }

    // The record names an object whose class it shares. That object has to be in the id table
    // already, which holds even for the instance around this one, since ReadInstance adds it
    // before reading its members.
    std::uint32_t ReadLayoutReference() {
        const Object& model = m_document.m_objects[m_ids.Find(m_input.Read<std::uint32_t>())];
        if (model.kind != Kind::Instance) Fail("a class layout is missing");
        return model.layout;
    }

    std::uint32_t ReadLayout(RecordType type) {
        Layout layout{m_input.ReadText()};
        layout.isSystemClass =
            type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
        const std::uint32_t count = m_input.ReadCount();
        if (count > maxMembers) Fail("a class has too many members");
        while (layout.storedNames.size() < count) layout.storedNames.push_back(m_input.ReadText());
        for (const std::string_view name : layout.storedNames) layout.memberNames.push_back(Undecorated(name));
        if (type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes) {
            // The type codes stand together in one block and their details follow in the same
            // order, so the whole block is taken before the first detail is read.
            for (const char declared : m_input.Take(count)) {
                layout.memberTypes.push_back(m_input.ReadTypeDetails(static_cast<BinaryType>(declared)));
            }
        }
        // A record without types leaves the list empty, and this fills it with the default, an
        // Object, so that the members are read as records. ReadInstance relies on one entry per
        // member for its count.
        layout.memberTypes.resize(count);
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
            m_input.SkipLibraryId();
        }
        m_document.m_layouts.push_back(std::move(layout));
        return m_document.m_layouts.size() - 1;
    }

    // Answers the number of elements: an array of several dimensions reads as one row.
    std::uint32_t ReadArrayShape() {
        const auto shape = m_input.Read<ArrayShape>();
        if (shape > ArrayShape::RectangularOffset) Fail("unknown array shape");
        const std::uint32_t rank = m_input.ReadCount();
        std::uint64_t count = 1;
        for (std::uint32_t dimension = 0; dimension < rank; ++dimension) {
            // Lengths of 3 and 4 make 12 elements. The check after each factor keeps the product
            // within 64 bits, as it is near 2^31 at most before the next factor, itself below
            // 2^31.
            count *= m_input.ReadCount();
            if (count > m_slotsLeft) Fail("an array is longer than the stream");
        }
        // The shapes with offsets come last in ArrayShape. Their lower bounds, one per dimension,
        // are passed over, so elements are counted from 0.
        if (shape >= ArrayShape::SingleOffset) m_input.Take(rank * sizeof(std::int32_t));
        return count;
    }

    Slot ReadInstance(std::uint32_t id, std::uint32_t layout, int depth) {
        // The list stays where it is when a nested class makes the table of layouts grow.
        const std::span<const DeclaredType> types = m_document.m_layouts[layout].memberTypes;
        const auto count = static_cast<std::uint32_t>(types.size());
        const std::uint32_t first = Reserve(count);
        const Slot instance = Add(id, {Kind::Instance, PrimitiveType::None, first, count, layout});
        // A run of nulls can fill several members at once: with three members, a run of two and
        // then a string take done from 0 to 2 to 3.
        for (std::uint32_t done = 0; done < count;) {
            done += ReadSlots(first + done, count - done, types[done].Bare(), depth);
        }
        return instance;
    }

    Slot ReadElements(std::uint32_t id, std::uint32_t count, DeclaredType type, int depth) {
        const std::uint32_t first = Reserve(count);
        const auto elementType = static_cast<std::uint32_t>(m_document.m_elementTypes.size());
        m_document.m_elementTypes.push_back(type);
        const Slot array = Add(id, {Kind::Array, type.Bare(), first, count, elementType});
        for (std::uint32_t done = 0; done < count;) done += ReadSlots(first + done, count - done, type.Bare(), depth);
        return array;
    }

    // Reads one value into its slot, or one run of nulls. Answers how many slots that filled.
    std::uint32_t ReadSlots(std::uint32_t place, std::uint32_t room, PrimitiveType bare, int depth) {
        Slot slot;
        if (bare != PrimitiveType::None) {
            slot = ReadPrimitive(bare);
        } else {
            switch (const RecordType type = m_input.ReadRecordType()) {
                case RecordType::Null: break;
                // The slots of a run need no writing, as Reserve made them null. A run of zero
                // fills none, and the caller's loop goes on to the next record.
                case RecordType::ShortNullRun: return CheckedRun(m_input.Read<std::uint8_t>(), room);
                case RecordType::LongNullRun: return CheckedRun(m_input.ReadCount(), room);
                case RecordType::TypedPrimitive: slot = ReadPrimitive(m_input.ReadPrimitiveType()); break;
                case RecordType::Reference: slot = {Kind::Unresolved, {}, m_input.Read<std::uint32_t>()}; break;
                default: slot = ReadObject(type, depth + 1);
            }
        }
        // Found by its place only now, because reading a nested object may have grown m_slots and
        // moved it.
        m_document.m_slots[place] = slot;
        return 1;
    }

    Slot ReadPrimitive(PrimitiveType type) { return {Kind::Primitive, type, m_input.ReadPrimitive(type)}; }

    static std::uint32_t CheckedRun(std::uint32_t length, std::uint32_t room) {
        if (length > room) Fail("a run of nulls is too long");
        return length;
    }

    // Slots come out of one budget for the whole stream, so several arrays that claim to be long
    // cannot together exceed it. New slots start as nulls and lie side by side, ahead of those
    // that nested objects reserve later.
    std::uint32_t Reserve(std::uint32_t count) {
        if (count > m_slotsLeft) Fail("an array is longer than the stream");
        m_slotsLeft -= count;
        const std::size_t first = m_document.m_slots.size();
        m_document.m_slots.resize(first + count);
        return first;
    }

    Slot Add(std::uint32_t id, const Object& object) {
        const auto place = static_cast<std::uint32_t>(m_document.m_objects.size());
        m_ids.Add(id, place);
        m_document.m_objects.push_back(object);
        return SlotFor(place);
    }

    // The slot has no primitive type even for an array of numbers; that type is kept in the
    // object, where IsArrayOf() looks for it.
    Slot SlotFor(std::uint32_t place) const { return {m_document.m_objects[place].kind, PrimitiveType::None, place}; }

    Document& m_document;
    Input m_input;
    IdTable m_ids;
    std::size_t m_slotsLeft;
};

Document::Document(std::string_view bytes) : m_bytes(bytes) {
    if (bytes.size() > maxStreamSize) Fail("the stream is too long");
    m_slots.reserve(bytes.size() / usualBytesPerSlot);
    m_objects.reserve(bytes.size() / usualBytesPerObject);
    // A parsed length of 100 bytes gives an allowance of 100 * 8 + 65536 = 66336 bytes.
    m_allowance = Parser(*this).Parse() * allowancePerByte + spareAllowance;
}

Value Document::Root() const {
    return {*this, m_root};
}

// The amount is compared first, so the subtraction cannot wrap. Even a const read changes
// m_allowance, so threads that share a document need a lock around their reads.
void Document::Spend(std::size_t amount) const {
    if (amount > m_allowance) Fail("shared references unfold to far more than the stream holds");
    m_allowance -= amount;
}

std::string_view Value::ClassName() const {
    if (m_slot.kind != Kind::Instance) return {};
    return m_document->m_layouts[Target(Kind::Instance).layout].className;
}

std::string_view Value::Text() const {
    const Document::Object& text = Target(Kind::String);
    // Charged as if the caller will copy the text into a std::string, though the view itself
    // points into the stream's bytes.
    m_document->Spend(costOfAText + text.count);
    return m_document->m_bytes.substr(text.first, text.count);
}

std::string Value::Bytes() const {
    const PrimitiveType type = NumberType();
    if (type == PrimitiveType::None) Refuse("a number");
    std::string bytes;
    if (type == PrimitiveType::Char) {
        Utf8::Append(bytes, static_cast<char32_t>(m_slot.bits));
    } else if (type == PrimitiveType::Decimal) {
        // Here bits leads to the length prefix. A second Input steps over prefix and text, and the
        // drop in what remains is their joint size: for "1.5", one byte of length and three of
        // text make 4.
        const std::string_view rest = m_document->m_bytes.substr(m_slot.bits);
        Input text(rest);
        text.ReadText();
        bytes = rest.substr(0, rest.size() - text.Remaining());
    } else if (const std::size_t size = SizeOf(type); size > sizeof m_slot.bits) {
        bytes = m_document->m_bytes.substr(m_slot.bits, size);
    } else {
        // The number lies in the low bytes of bits, which come first in little-endian order: an
        // Int16 of -2 is kept as 0x0000FFFE and gives FE FF.
        bytes.assign(reinterpret_cast<const char*>(&m_slot.bits), size);
    }
    m_document->Spend(costOfAText + bytes.size());
    return bytes;
}

bool Value::IsSystemClass() const {
    return m_document->m_layouts[Target(Kind::Instance).layout].isSystemClass;
}

std::size_t Value::MemberCount() const {
    return Target(Kind::Instance).count;
}

// A bad index makes at() throw std::out_of_range here and in MemberType, not the
// SerializationError that Member raises.
std::string_view Value::StoredName(std::size_t index) const {
    return m_document->m_layouts[Target(Kind::Instance).layout].storedNames.at(index);
}

DeclaredType Value::MemberType(std::size_t index) const {
    return m_document->m_layouts[Target(Kind::Instance).layout].memberTypes.at(index);
}

Value Value::Member(std::size_t index) const {
    const Document::Object& instance = Target(Kind::Instance);
    // Objects share one table of slots, so an index past the count could land in another object's
    // members.
    if (index >= instance.count) Refuse("fewer members");
    m_document->Spend(costOfAMember);
    return {*m_document, m_document->m_slots[instance.first + index]};
}

DeclaredType Value::ElementType() const {
    return m_document->m_elementTypes[Target(Kind::Array).layout];
}

void Value::Spend(std::size_t bytes) const {
    m_document->Spend(bytes);
}

// Names and slots run in the same order, so a name's position gives its slot. If two members have
// the same bare name, the first in the stream wins. A missing member looks like a stored null and
// costs nothing, but asking a value that is not an instance, null included, throws.
Value Value::operator[](std::string_view member) const {
    const Document::Object& instance = Target(Kind::Instance);
    const auto& names = m_document->m_layouts[instance.layout].memberNames;
    const auto found = std::ranges::find(names, member);
    if (found == names.end()) return {*m_document, {}};
    m_document->Spend(costOfAMember);
    return {*m_document, m_document->m_slots[instance.first + (found - names.begin())]};
}

// The whole array is charged at once, even if the caller looks at a few elements: 1000 of Int32
// cost 4000, and 1000 objects cost 32000.
std::span<const Document::Slot> Value::ElementSlots() const {
    const Document::Object& array = Target(Kind::Array);
    const std::size_t each = array.primitive == PrimitiveType::None ? costOfAnObject : SizeOf(array.primitive);
    m_document->Spend(array.count * each);
    return std::span(m_document->m_slots).subspan(array.first, array.count);
}

// For strings, instances and arrays bits is an index into m_objects; for a primitive it is a
// number or an offset, so the kind has to be checked before the lookup.
const Document::Object& Value::Target(Kind kind) const {
    if (m_slot.kind != kind) Refuse(kind == Kind::String ? "a text" : kind == Kind::Array ? "an array" : "an object");
    return m_document->m_objects[m_slot.bits];
}

void Value::Refuse(std::string_view expected) {
    Fail(fmt::format("expected {}", expected));
}

}  // namespace Stage::Nrbf
