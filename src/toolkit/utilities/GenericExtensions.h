#pragma once

#include <iterator>
#include <utility>

#include "engine/maths/Random.h"

namespace Wendrake::GenericExtensions {

// Shuffling has a generator of its own, so it never advances the shared one.
Stage::RandomGenerator& rng();

void Shuffle(auto& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::swap(list[rng().Range(0, count)], list[count - 1]);
    }
}

// Throws for an empty list.
const auto& GetRandom(const auto& list) {
    return list.at(Stage::Random::Range(0, static_cast<int>(std::size(list))));
}

}  // namespace Wendrake::GenericExtensions
