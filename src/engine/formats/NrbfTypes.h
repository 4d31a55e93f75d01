/*
 * Holds the numeric codes that the stream's records are built from, and a map from C++ number
 * types to those codes. The reader turns stream bytes straight into these enums, so their values
 * are part of the format.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

// The codes of MS-NRBF, shared by its reader and its writer.
namespace Stage::Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they lie");

constexpr std::int32_t majorVersion = 1;
constexpr std::int32_t minorVersion = 0;

// A text's length is written seven bits to a byte; the eighth says that another byte follows.
constexpr int lengthBitsPerByte = 7;
constexpr std::uint8_t lengthContinues = 0x80;

// The codes follow from the order, from Header at 0 to StringArray at 17, so a new name in between
// would shift the rest.
enum class RecordType : std::uint8_t {
    Header,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    String,
    Array,
    TypedPrimitive,
    Reference,
    Null,
    End,
    Library,
    ShortNullRun,
    LongNullRun,
    PrimitiveArray,
    ObjectArray,
    StringArray,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

// The shapes with lower bounds come last, which the reader's >= test relies on.
enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

// Code 4 has no name here, so Decimal is set to 5 and the rest count on from it, up to UInt64 at
// 16.
enum class PrimitiveType : std::uint8_t {
    None,
    Boolean,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

// Value::As() converts a slot's bits directly, so 64-bit types must stay unmapped: for those, bits
// holds an offset into the stream.
template <class T>
inline constexpr PrimitiveType primitiveTypeOf = PrimitiveType::None;
template <>
inline constexpr PrimitiveType primitiveTypeOf<bool> = PrimitiveType::Boolean;
template <>
inline constexpr PrimitiveType primitiveTypeOf<std::uint8_t> = PrimitiveType::Byte;
template <>
inline constexpr PrimitiveType primitiveTypeOf<char16_t> = PrimitiveType::Char;
template <>
inline constexpr PrimitiveType primitiveTypeOf<std::int16_t> = PrimitiveType::Int16;
template <>
inline constexpr PrimitiveType primitiveTypeOf<std::int32_t> = PrimitiveType::Int32;
template <>
inline constexpr PrimitiveType primitiveTypeOf<float> = PrimitiveType::Single;

template <class T>
concept Primitive = primitiveTypeOf<T>
!= PrimitiveType::None;

}  // namespace Stage::Nrbf
