#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/NameHash.h"

namespace Stage {

// Scene data may give these by number.
enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// Names a parameter or a state by its text or, where that is worth keeping, by its `NameHash`.
struct AnimatorName {
    AnimatorName(std::int32_t nameHash) : hash(nameHash) {}
    AnimatorName(std::string_view name) : hash(NameHash(name)), text(name) {}
    AnimatorName(const char* name) : AnimatorName(std::string_view(name)) {}
    AnimatorName(const std::string& name) : AnimatorName(std::string_view(name)) {}

    std::int32_t hash;
    std::string_view text;  // for messages; empty when only the hash is known
};

}  // namespace Stage
