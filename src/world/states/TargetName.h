#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Wendrake {

// What an emotion event's label calls the object or component that it works on.
template <class Target>
std::string TargetName(const Stage::Ref<Target>& target) {
    return target ? target->Name() : "";
}

}  // namespace Wendrake
