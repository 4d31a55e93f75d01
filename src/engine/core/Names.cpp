/*
 * Cuts bare names out of the compiler's function spellings, and builds and searches the enumerator
 * lists made from them.
 */
#include "engine/core/Names.h"

#include <algorithm>

namespace Stage::Detail {

std::string_view NameIn(std::string_view spelling) {
    constexpr std::string_view equals = " = ";
    std::string_view name = spelling.substr(spelling.find(equals) + equals.size());
    name.remove_suffix(1);                 // the closing bracket
    if (name.starts_with('(')) return {};  // a cast number

    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Colons inside template arguments do not count: "Stage::Ref<Stage::Object>" sets start to
        // 7, and the cut at '<' then leaves "Ref".
        depth += (name[i] == '<') - (name[i] == '>');
        if (depth == 0 && name[i] == ':') start = i + 1;
    }
    name.remove_prefix(start);
    return name.substr(0, name.find('<'));
}

std::vector<Enumerator> NamedAmong(std::span<const char* const> spellingsFromMinusOne) {
    std::vector<Enumerator> named;
    // The spelling at index 0 is that of -1, so index 3 stands for the value 2. Nameless values
    // are dropped but still counted.
    int value = -1;
    for (const char* spelling : spellingsFromMinusOne) {
        if (const std::string_view name = NameIn(spelling); !name.empty()) named.push_back({name, value});
        ++value;
    }
    return named;
}

std::string_view NameOf(std::span<const Enumerator> enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::string_view() : found->name;
}

}  // namespace Stage::Detail
