#pragma once

#include "engine/formats/Stored.h"

// The condition that a tag is on or, when inverse, that it is off.
struct Tag {
    static constexpr std::string_view storedName = "Tag";
    static void Members(auto& self, auto visit) {
        visit(Stage::Stored::Property("hash", 1), self.hash);
        visit(Stage::Stored::Property("inverse", 2), self.inverse);
    }

    int hash = 0;
    bool inverse = false;
};

namespace RezazidEruraz::Engine {

// The condition that a counter exists and compares in a certain way with a value.
struct Counter {
    static constexpr std::string_view storedName = "RezazidEruraz.Engine.Counter";
    static void Members(auto& self, auto visit) {
        visit(Stage::Stored::Property("hash", 1), self.hash);
        visit(Stage::Stored::Property("symbol", 2), self.symbol);
        visit(Stage::Stored::Property("value", 3), self.value);
    }

    bool CompareTo(int current) const {
        switch (symbol) {
            case u'<': return current < value;
            case u'=': return current == value;
            case u'>': return current > value;
            case u'≤': return current <= value;
            case u'≥': return current >= value;
            default: return false;
        }
    }

    int hash = 0;
    char16_t symbol = u'=';
    int value = 0;
};

}  // namespace RezazidEruraz::Engine
