/*
 * Keeps the shared variables in one map: Find only looks, while Open adds an empty value for a new
 * name.
 */
#include "engine/machines/Globals.h"

#include <map>

#include "engine/core/RunState.h"

namespace Stage::Globals {
namespace {

RunState<std::map<std::string, Value, std::less<>>> globals;

}  // namespace

const Value* Find(std::string_view name) {
    const auto found = globals->find(name);
    return found == globals->end() ? nullptr : &found->second;
}

Value& Open(std::string_view name) {
    return (*globals)[std::string(name)];
}

}  // namespace Stage::Globals
