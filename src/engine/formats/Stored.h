#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

// How a plain class tells the file formats what it stores. One description serves them all, in both directions:
//
//     struct Score {
//         static constexpr std::string_view storedName = "Game.Score";
//         static void Members(auto& self, auto visit) {
//             visit("player", self.player);
//             visit("points", self.points);
//         }
//         std::string player;
//         int points = 0;
//     };
//
// A derived record lists only its own members and names its base with `using StoredBase = ...`. A member that a file
// lacks keeps its default, and one that the record does not know is passed over.
namespace Stage::Stored {

struct Member {
    constexpr Member(const char* name, std::uint32_t number = 0, bool isProperty = false)
        : name(name), number(number), isProperty(isProperty) {}

    std::string_view name;
    std::uint32_t number;  // in protocol buffers; 0 for a member that they leave out
    bool isProperty;       // MS-NRBF keeps a property under a decorated name
};

constexpr Member Field(const char* name, std::uint32_t number = 0) {
    return {name, number, false};
}
constexpr Member Property(const char* name, std::uint32_t number = 0) {
    return {name, number, true};
}

template <class T>
concept Record = requires {
    T::storedName;
};

template <class T>
concept DerivedRecord = Record<T> && requires {
    typename T::StoredBase;
};

// A class's name without its namespace or enclosing class.
constexpr std::string_view ShortName(std::string_view fullName) {
    return fullName.substr(fullName.find_last_of(".+") + 1);
}

// Calls `visit(member, value, inheritedFrom)` for a record's own members, then for those of each base in turn.
template <class Level>
void ForEachMember(auto& record, auto visit, std::string_view inheritedFrom = {}) {
    Level::Members(record, [&](Member member, auto& value) { visit(member, value, inheritedFrom); });
    if constexpr (DerivedRecord<Level>) {
        using Base = typename Level::StoredBase;
        static constexpr std::string_view baseName = ShortName(Base::storedName);
        ForEachMember<Base>(record, visit, baseName);
    }
}

}  // namespace Stage::Stored

namespace Stage {

// The data is damaged, or is not in the format that was asked for.
struct SerializationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The data is sound, but its root is not of the class that was asked for.
struct CastError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Stage
