/*
 * Holds the generator that `Shuffle` draws its indexes from, handed out by reference so that each
 * draw advances it.
 */
#include "toolkit/utilities/GenericExtensions.h"

#include "engine/core/RunState.h"

namespace Wendrake::GenericExtensions {
namespace {

struct Shuffler {
    Stage::RandomGenerator generator = Stage::Random::Independent();
};

Stage::RunState<Shuffler> shuffler;

}  // namespace

Stage::RandomGenerator& rng() {
    return shuffler->generator;
}

}  // namespace Wendrake::GenericExtensions
