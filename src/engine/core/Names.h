#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

// The names of types and enumerators, as the compiler spells them, so that no list of them has to be kept by hand.
namespace Stage {

namespace Detail {

template <class T>
constexpr const char* SpellType() {
    return __PRETTY_FUNCTION__;
}
template <auto value>
constexpr const char* SpellValue() {
    return __PRETTY_FUNCTION__;
}

// The last name in such a spelling, without scopes or template arguments; empty for a value that has no name.
std::string_view NameIn(std::string_view spelling);

}  // namespace Detail

template <class T>
std::string_view TypeName() {
    return Detail::NameIn(Detail::SpellType<T>());
}

// Enumerators from -1 up to below this value have names. Specialise it for a longer enumeration.
template <class Enum>
constexpr int enumeratorLimit = 32;

struct Enumerator {
    std::string_view name;
    int value;
};

namespace Detail {

std::vector<Enumerator> NamedAmong(std::span<const char* const> spellingsFromMinusOne);
std::string_view NameOf(std::span<const Enumerator> enumerators, int value);

template <class Enum, int... index>
std::vector<Enumerator> FindEnumerators(std::integer_sequence<int, index...>) {
    static constexpr const char* spellings[] = {SpellValue<static_cast<Enum>(index - 1)>()...};
    return NamedAmong(spellings);
}

}  // namespace Detail

// For scoped enumerations.
template <class Enum>
std::span<const Enumerator> Enumerators() {
    static const auto all = Detail::FindEnumerators<Enum>(std::make_integer_sequence<int, enumeratorLimit<Enum> + 1>());
    return all;
}

template <class Enum>
std::string_view EnumeratorName(Enum value) {
    return Detail::NameOf(Enumerators<Enum>(), static_cast<int>(value));
}

}  // namespace Stage
