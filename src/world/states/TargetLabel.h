#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Wendrake {

// The label of an emotion event that works on an object or a component. Empty when that is missing.
template <class Target>
std::string TargetLabel(const std::string& base, const Stage::Ref<Target>& target, const std::string& detail = {}) {
    if (!target) return {};
    return base + target->Name() + (detail.empty() ? "" : " - " + detail);
}

}  // namespace Wendrake
