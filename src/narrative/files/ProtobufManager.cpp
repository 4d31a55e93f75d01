/*
 * Turns story records into protocol buffer bytes and back by walking the `Members` lists that the
 * stored classes declare. `Decoder` and `Encoder` mirror each other: the C++ type of a member
 * picks the overload of `Read` or `Write`, and records, pointers and lists lead back into the same
 * overloads. Each level of a class hierarchy gets its own message, which holds that level's
 * members and, nested in it, the message of the next class down. A change to one side's layout
 * therefore needs the same change on the other.
 */
#include "narrative/files/ProtobufManager.h"

#include <fmt/format.h>
#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "narrative/files/StoredClasses.h"

namespace RezazidEruraz::Engine {
namespace {

using protozero::pbf_reader;
using protozero::pbf_wire_type;
using protozero::pbf_writer;
using Stage::Stored::Member;
using Stage::Stored::Record;

// Sub-type fields count up from here by place in `DirectSubclasses`: under `Effect`,
// `ActivateCounter` at place 0 is field 100 and `ActivateTags` is field 101. Member numbers have
// to stay below 100, or they would be taken for sub-types.
constexpr std::uint32_t firstSubtypeNumber = 100;
// Most lists of children and of hashes fit in this, and so are allocated once.
constexpr std::size_t usualListLength = 4;

// A protocol buffer has to be a message at the top, so the bare list travels as field 1 of this
// wrapper, repeated once per object.
struct FictionObjectsContainer {
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.FictionObjectsContainer";
    static void Members(auto& self, auto visit) { visit(Stage::Stored::Field("objs", 1), self.objs); }

    FictionObjects objs;
};

[[noreturn]] void Fail(std::string_view what) {
    throw Stage::SerializationError(fmt::format("Protocol buffers: {}", what));
}

// Each `Read` takes the field at which its reader stands.
struct Decoder {
    // Flattened, because the work is in a great many tiny calls on the readers.
    template <Record T>
    [[gnu::flatten]] static T Decode(std::string_view bytes) {
        T root;
        try {
            ReadMembers(pbf_reader(bytes.data(), bytes.size()), root);
        } catch (const protozero::exception& error) {
            // Gives callers one kind of error, whether protozero or the checks below found the
            // fault.
            Fail(error.what());
        }
        return root;
    }

    // The members of one class alone, without those of its base.
    template <class Level>
    static void ReadMembers(pbf_reader message, Level& record) {
        // The reader is a copy, a mere view of the bytes, so walking it leaves the caller's reader
        // where it was. `Make` relies on this to go through one message twice.
        while (message.next()) {
            const std::uint32_t number = message.tag();
            bool known = false;
            Level::Members(record, [&](Member member, auto& value) {
                if (member.number != number) return;
                known = true;
                Read(message, value);
            });
            // protozero needs each field to be read or skipped before the next. Skipped here are
            // unknown fields and also the sub-type field, which `MakeSubtype` deals with on its
            // own copy.
            if (!known) message.skip();
        }
    }

    // The sub-type may come anywhere among the fields, so it is looked for first; the members are then filled in on
    // the way back up from the most derived class.
    template <class Level>
    static std::shared_ptr<Level> Make(pbf_reader message) {
        // A `CustomPunchline` is reached from `FictionObject` through field 100 three times, by
        // way of `Node` and `Punchline`. It is created at the bottom, and each level then fills in
        // its own members as the calls return.
        std::shared_ptr<Level> made = MakeSubtype<Level>(message);
        if constexpr (!std::is_abstract_v<Level>) {
            // Without a recognised sub-type field the object is of this very class. An abstract
            // class has no such way out and fails below.
            if (!made) made = std::make_shared<Level>();
        }
        if (!made) Fail(fmt::format("unknown kind of {}", Level::storedName));
        ReadMembers(message, *made);
        return made;
    }

    template <class Level>
    static std::shared_ptr<Level> MakeSubtype(pbf_reader message) {
        std::shared_ptr<Level> made;
        const auto tryMake = [&]<class Subclass>(std::type_identity<Subclass>, std::uint32_t place) {
            // Answering false lets `Any` go on to the next subclass; true ends both that search
            // and the loop below.
            if (message.tag() != firstSubtypeNumber + place) return false;
            made = Make<Subclass>(Nested(message));
            return true;
        };
        if constexpr (!std::is_final_v<Level>) {
            // Fields below 100 are plain members and are passed over without trying any subclass.
            // On a match the loop stops before `skip`, since `Nested` has already consumed the
            // field.
            while (message.next() && (message.tag() < firstSubtypeNumber || !DirectSubclasses<Level>::Any(tryMake))) {
                message.skip();
            }
        }
        return made;
    }

    // protozero checks the wire type only by assertion, so a build without assertions would
    // misread a mismatched field if this did not throw.
    static pbf_reader& Expect(pbf_reader& field, pbf_wire_type type) {
        if (field.wire_type() != type) Fail("a field has the wrong wire type");
        return field;
    }

    static pbf_reader Nested(pbf_reader& field) { return Expect(field, pbf_wire_type::length_delimited).get_message(); }

    template <std::integral T>
    static void Read(pbf_reader& field, T& value) {
        // Integers, `bool` and characters share one signed 64-bit varint and are narrowed here. A
        // value too large for its member wraps: 300 read into a `std::uint8_t` becomes 44.
        value = static_cast<T>(Expect(field, pbf_wire_type::varint).get_int64());
    }

    static void Read(pbf_reader& field, float& value) { value = Expect(field, pbf_wire_type::fixed32).get_float(); }

    static void Read(pbf_reader& field, std::string& value) {
        value = Expect(field, pbf_wire_type::length_delimited).get_string();
    }

    template <Record T>
    static void Read(pbf_reader& field, T& record) {
        ReadMembers(Nested(field), record);
    }

    template <class T>
    static void Read(pbf_reader& field, std::shared_ptr<T>& pointer) {
        // `IFictionObject` is not itself in the tree of stored classes, so `TreeOf` starts from
        // `FictionObject` instead.
        pointer = Make<TreeOf<T>>(Nested(field));
    }

    template <class T>
    static void Read(pbf_reader& field, std::vector<T>& values) {
        // A list is a repeated field: each occurrence appends one element, so the order in the
        // bytes is the order in the list.
        Read(field, values.emplace_back());
    }

    static void Read(pbf_reader& field, std::vector<int>& values) {
        values.reserve(usualListLength);
        // `Encoder` writes one varint field per number, but a packed list, all numbers in one
        // length-delimited field, is accepted too.
        if (field.wire_type() != pbf_wire_type::length_delimited) return Read(field, values.emplace_back());
        for (const int packed : field.get_packed_int32()) values.push_back(packed);
    }
};

// Every member is written, also at its default, so that a file does not depend on its reader's defaults.
struct Encoder {
    template <class Level>
    static std::string Encode(const Level& record) {
        std::string bytes;
        pbf_writer message(bytes);
        Level::Members(record, [&](Member member, const auto& value) {
            // 0 is not a legal field number, so it marks a member that stays out of the bytes.
            if (member.number != 0) Write(message, member.number, value);
        });
        if constexpr (std::is_polymorphic_v<Level>) {
            // At most one direct subclass is written, and its own `Encode` goes on downwards. If
            // none matches, no sub-type field appears, which `Make` reads as an object of exactly
            // this class.
            DirectSubclasses<Level>::Any([&]<class Subclass>(std::type_identity<Subclass>, std::uint32_t place) {
                const auto* derived = dynamic_cast<const Subclass*>(&record);
                if (derived) Write(message, firstSubtypeNumber + place, *derived);
                return derived != nullptr;
            });
        }
        return bytes;
    }

    template <std::integral T>
    static void Write(pbf_writer& message, std::uint32_t number, T value) {
        // A negative number is sign-extended and takes ten bytes; the symbol u'≤' travels as 8804.
        message.add_int64(number, value);
    }

    static void Write(pbf_writer& message, std::uint32_t number, float value) { message.add_float(number, value); }

    static void Write(pbf_writer& message, std::uint32_t number, const std::string& value) {
        message.add_string(number, value);
    }

    template <Record T>
    static void Write(pbf_writer& message, std::uint32_t number, const T& record) {
        // The length of a nested message comes before its content, so it is encoded into a string
        // of its own first.
        message.add_message(number, Encode(record));
    }

    template <class T>
    static void Write(pbf_writer& message, std::uint32_t number, const std::shared_ptr<T>& pointer) {
        // The pointer must hold an object. One from outside the stored tree makes the cast throw
        // `std::bad_cast`.
        Write(message, number, dynamic_cast<const TreeOf<T>&>(*pointer));
    }

    template <class T>
    static void Write(pbf_writer& message, std::uint32_t number, const std::vector<T>& values) {
        // An empty list leaves no field at all and so reads back as empty.
        for (const T& value : values) Write(message, number, value);
    }
};

}  // namespace

Infos ProtobufManager::DecodeInfos(std::string_view bytes) const {
    return Decoder::Decode<Infos>(bytes);
}

std::string ProtobufManager::EncodeInfos(const Infos& infos) const {
    return Encoder::Encode(infos);
}

FictionObjects ProtobufManager::DecodeAnyObjects(std::string_view bytes) const {
    return Decoder::Decode<FictionObjectsContainer>(bytes).objs;
}

std::string ProtobufManager::EncodeObjects(const FictionObjects& objects) const {
    // Copies the list of shared pointers, not the objects.
    return Encoder::Encode(FictionObjectsContainer{objects});
}

}  // namespace RezazidEruraz::Engine
