#pragma once

#include "engine/machines/Value.h"

// The variables that all state machines share, by name, for the whole run.
namespace Stage::Globals {

// Null when there is none of that name.
const Value* Find(std::string_view name);
// Makes it, holding nothing, when there is none.
Value& Open(std::string_view name);

// A variable that is missing, or of another kind, reads as false, zero or empty.
template <class T>
T Get(std::string_view name) {
    const Value* value = Find(name);
    return value ? value->As<T>().value_or(T()) : T();
}

template <class T>
void Set(std::string_view name, const T& value) {
    Open(name).Assign(Value::Of(value));
}

}  // namespace Stage::Globals
