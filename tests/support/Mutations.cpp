/*
 * Damages valid data in repeatable ways and checks that a decoder either copes or refuses it with
 * an expected error. Each copy has its own seed, so the number in a failure message is enough to
 * make that copy again.
 */
#include "support/Mutations.h"

#include <gtest/gtest.h>

#include "engine/formats/Stored.h"
#include "engine/maths/Random.h"

namespace Testing {
namespace {

void Mutate(std::string& bytes, Stage::RandomGenerator& random) {
    // Needs at least one byte to point at.
    const auto anywhere = [&] { return random.Range(0, static_cast<int>(bytes.size())); };
    const int place = anywhere();
    switch (random.Range(0, 5)) {
        case 0: bytes[place] = static_cast<char>(random.Bits()); break;
        case 1: bytes[place] = static_cast<char>(random.Range(0, 20)); break;  // record types and small counts
        // Read with the low byte first, this is the largest signed 32-bit number, a test for sizes
        // and counts.
        case 2: bytes.replace(place, 4, "\xff\xff\xff\x7f"); break;
        case 3: bytes.erase(place, random.Range(1, 9)); break;
        default: bytes.insert(place, bytes.substr(anywhere(), random.Range(1, 40)));
    }
}

}  // namespace

void ExpectToSurviveMutations(const std::string& bytes, int count,
                              const std::function<void(std::string_view)>& decode) {
    int refused = 0;
    for (int seed = 0; seed < count; ++seed) {
        Stage::RandomGenerator random(seed);
        std::string damaged = bytes;
        for (int left = random.Range(1, 4); left > 0; --left) Mutate(damaged, random);
        // Of the exact size, so that a read past the end is caught.
        const std::vector<char> exact(damaged.begin(), damaged.end());
        try {
            decode({exact.data(), exact.size()});
        } catch (const Stage::SerializationError&) {
            ++refused;
        } catch (const Stage::CastError&) {
            ++refused;
        } catch (const std::exception& error) {
            FAIL() << "seed " << seed << ": " << error.what();
        }
    }
    // Some copies must be refused, but not all, or the damage would never have reached the deeper
    // parts of the decoder.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, count) << "no mutation got past the first checks";
}

}  // namespace Testing
