#pragma once

#include "engine/core/Transform.h"

namespace Wendrake {

// A unit vector away from those of the components that stand closer than `range`; zero when none does.
Stage::Vec3 AwayFromNeighbours(const Stage::Vec3& position, const auto& neighbours, float range) {
    Stage::Vec3 sum;
    for (const auto& neighbour : neighbours) {
        if (!neighbour) continue;
        const Stage::Vec3 away = position - neighbour->GetTransform().Position();
        if (Stage::Length(away) < range) sum += Stage::Normalized(away);
    }
    return Stage::Normalized(sum);
}

}  // namespace Wendrake
