#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "Player.h"
#include "support/StoryScenes.h"

namespace Testing {

// For a test that is run once for each page of the story.
class EveryPage : public testing::TestWithParam<std::size_t> {
public:
    static auto Pages() { return testing::Range<std::size_t>(0, storyScenes.size()); }
    static std::string NameOf(const testing::TestParamInfo<std::size_t>& page) {
        std::string name = storyScenes[page.param];
        std::ranges::replace(name, ' ', '_');
        return name;
    }

    // WENDRAKE_SEED plays the pages on another seed.
    static std::uint64_t Seed() {
        const char* seed = std::getenv("WENDRAKE_SEED");
        return seed ? std::stoull(seed) : 1;
    }

protected:
    const std::size_t page = GetParam();
    const std::string scene = storyScenes[page];
};

}  // namespace Testing
